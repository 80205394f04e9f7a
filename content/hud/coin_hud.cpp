/*
 * Builds the money part of the HUD from the "CoinSystem" asset, which holds both the economy's
 * settings and the layout. BuildCoinHud puts the pill, the amount, the flying coins' object and
 * the notice under the canvas, then adds the components that drive them. The order follows the
 * links: the counter's rect must exist before the flights can aim at it, and the collect component
 * before the income answer can use it.
 */
#include "content/hud/coin_hud.h"
#include "content/hud/coin_sprite.h"

#include <string>

#include "content/ui_kit/ui_kit.h"
#include "economy/coin_manager.h"
#include "economy/coin_system_settings.h"
#include "economy/income_answer.h"
#include "platform/ui/text.h"
#include "ui/generic_text.h"

namespace content {

namespace {

// Filled from the asset's "layout" object. The pill has a size but no position of its own, since
// that is worked out from the counter's. The look fields are names of styles, not text to show.
struct CoinHudLayout {
    engine::Vec2 counterAnchor, counterPosition, counterSize;
    std::string counterLook;
    // A dark pill behind the money, with a coin at its left, keeps it readable over the room.
    engine::Vec2 backdropSize;
    std::string backdropLook;
    float coinSize = 0;
    engine::Vec2 noticeAnchor, noticePosition, noticeSize;
    std::string noticeLook, noticeText;
};

// Reads a pair written as an array. Indexing the two items relies on Fail not returning when the
// count is wrong.
engine::Vec2 ReadVec2(const engine::AssetReader& reader, std::string_view key) {
    std::vector<engine::AssetReader> items = reader.Array(key);
    if (items.size() != 2) {
        reader.Fail(key, "must hold two numbers");
    }
    return {items[0].AsFloat(), items[1].AsFloat()};
}

// The settings are read from the asset's root and the layout from an object inside it, so one load
// serves both.
struct CoinHudAsset {
    Core::CoinSystemSettings settings;
    CoinHudLayout layout;
};

void ReadLayout(const engine::AssetReader& reader, CoinHudLayout& out) {
    out.counterAnchor = ReadVec2(reader, "counterAnchor");
    out.counterPosition = ReadVec2(reader, "counterPosition");
    out.counterSize = ReadVec2(reader, "counterSize");
    out.counterLook = reader.String("counterLook");
    engine::AssetReader backdrop = reader.Object("counterBackdrop");
    out.backdropSize = ReadVec2(backdrop, "size");
    out.backdropLook = backdrop.String("look");
    out.coinSize = backdrop.Float("coinSize");
    out.noticeAnchor = ReadVec2(reader, "noticeAnchor");
    out.noticePosition = ReadVec2(reader, "noticePosition");
    out.noticeSize = ReadVec2(reader, "noticeSize");
    out.noticeLook = reader.String("noticeLook");
    out.noticeText = reader.String("noticeText");
}

// Found by argument-dependent lookup from Resources::Load.
[[maybe_unused]] void ReadAsset(const engine::AssetReader& reader, CoinHudAsset& out) {
    Core::ReadAsset(reader, out.settings);
    ReadLayout(reader.Object("layout"), out.layout);
}

}  // namespace

// Both statics are set up on the first call and kept. The disc has to come first, and the lambda
// can name it without capturing it because it is static.
engine::PrefabPtr CoinIconPrefab() {
    // One disc for every copy, so the coins in flight share a texture and a draw call.
    static const std::shared_ptr<const engine::Sprite> disc = FlyingCoinSprite(64);
    static const engine::PrefabPtr prefab =
        engine::MakePrefabWith<engine::RectTransform>("CoinIcon", [](engine::GameObject& root) {
            auto* image = root.AddComponent<engine::Image>();
            // Round whatever the rect it flies in: the counter's is wide.
            image->set_sprite(disc);
            image->set_preserveAspect(true);
            image->set_color(engine::Color::White());
            image->set_raycastTarget(false);
        });
    return prefab;
}

// The result holds plain pointers that own nothing, so they are good only while the objects under
// the canvas live.
CoinHud BuildCoinHud(engine::Engine& engine, engine::RectTransform& canvas) {
    const CoinHudAsset& asset = engine.resources().Load<CoinHudAsset>("CoinSystem");
    const CoinHudLayout& layout = asset.layout;
    Core::VN_Coinsystem_CoinManager::Instance();
    kit::UiKit ui(engine);

    CoinHud hud;
    // The pill is centred where the counter's text and coin sit together.
    engine::Vec2 pillAt{
        layout.counterPosition.x - (layout.backdropSize.x - layout.counterSize.x) / 2,
        layout.counterPosition.y};
    // Taking positions as centres, pillAt lines up the right edges and lets the extra width stick
    // out on the left for the coin. A counter 200 wide at x = 100 spans 0 to 200; a pill 260 wide
    // then sits at x = 70 and spans -60 to 200.
    engine::RectTransform& pill =
        ui.Panel(canvas, "CoinCounterBackdrop", layout.backdropLook,
                 kit::Place::At(layout.counterAnchor, pillAt, layout.backdropSize));
    // Only a look: taps on the money still reach the table.
    kit::UiKit::FaceOf(pill)->set_raycastTarget(false);
    float coin = layout.coinSize;
    // Leaves the same gap at the coin's left as above and below it: in a pill 60 high, a coin of
    // 40 has gaps of 10, so its centre is 30 from the left end.
    ui.IconImage(pill, "Coin", kit::Icon::Coin,
                 kit::Place::At({0, 0.5f}, {coin / 2 + (layout.backdropSize.y - coin) / 2, 0},
                                {coin, coin}));

    // Placed on the canvas with the pill's anchor, not inside the pill, so both positions are
    // measured from the same point. Left alignment keeps the first character beside the coin as
    // the amount gets longer.
    engine::Text& counterText =
        ui.Label(canvas, "CoinCounter", layout.counterLook, "$0",
                 kit::Place::At(layout.counterAnchor, layout.counterPosition, layout.counterSize),
                 engine::TextAlignment::MiddleLeft);
    engine::GameObject* counter = counterText.gameObject();
    hud.counterRect = &kit::RectOf(*counter);
    // The counter component takes this text wrapper, not the label itself, so both links are
    // needed to join the counter to the label.
    auto* text = counter->AddComponent<Core::UISystem::VN_UIComponents_GenericText>();
    text->plainText = &counterText;
    hud.counter = counter->AddComponent<Core::VN_Coinsystem_CoinUI>();
    hud.counter->counterText = text;
    hud.counter->speedCalculator = asset.settings.counter.speedCalculator;
    hud.counter->abbreviate = asset.settings.counter.abbreviate;

    engine::GameObject* flights = engine.CreateObject("CoinCollectUi", &canvas);
    hud.collect = flights->AddComponent<Core::VN_Coinsystem_CoinCollectUi>();
    hud.collect->ApplySettings(asset.settings.collect);
    hud.collect->coinIconTemplate = CoinIconPrefab();
    hud.collect->coinCounter = hud.counterRect;
    // Sits on the same object as the flights and is handed the collect component made just above.
    flights->AddComponent<Game::Morvane::IncomeAnswer>()->collect = hud.collect;

    engine::Text& notice =
        ui.Label(canvas, "NotEnoughMoney", layout.noticeLook, layout.noticeText,
                 kit::Place::At(layout.noticeAnchor, layout.noticePosition, layout.noticeSize));
    hud.notEnough = notice.gameObject()->AddComponent<NotEnoughTextController>();
    // The wording and place come from the layout, but the time it shows comes from the economy's
    // settings.
    hud.notEnough->showDuration = asset.settings.notEnoughText.showDuration;
    return hud;
}

}  // namespace content
