#include "content/hud/coin_hud.h"

#include <string>

#include "content/geometry/asset_values.h"
#include "economy/coin_manager.h"
#include "economy/coin_system_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/sprite_shapes.h"
#include "platform/ui/text.h"
#include "ui/generic_text.h"

namespace content {

namespace {

struct CoinHudLayout {
    engine::Vec2 counterAnchor, counterPosition, counterSize;
    float counterFontSize = 0;
    engine::Color counterTextColor, counterOutlineColor;
    engine::Vec2 counterOutlineDistance;
    // A dark pill behind the money keeps it readable over the bright room.
    engine::Vec2 backdropSize;
    engine::Color backdropColor;
    int backdropCornerRadius = 0;
    engine::Vec2 noticeAnchor, noticePosition, noticeSize;
    float noticeFontSize = 0;
    std::string noticeText;
};

engine::Vec2 ReadVec2(const engine::AssetReader& reader, std::string_view key) {
    std::vector<engine::AssetReader> items = reader.Array(key);
    if (items.size() != 2) {
        reader.Fail(key, "must hold two numbers");
    }
    return {items[0].AsFloat(), items[1].AsFloat()};
}

struct CoinHudAsset {
    Core::CoinSystemSettings settings;
    CoinHudLayout layout;
};

void ReadLayout(const engine::AssetReader& reader, CoinHudLayout& out) {
    out.counterAnchor = ReadVec2(reader, "counterAnchor");
    out.counterPosition = ReadVec2(reader, "counterPosition");
    out.counterSize = ReadVec2(reader, "counterSize");
    out.counterFontSize = reader.Float("counterFontSize");
    out.counterTextColor = geometry::ReadColor(reader, "counterTextColor");
    out.counterOutlineColor = geometry::ReadColor(reader, "counterOutlineColor");
    out.counterOutlineDistance = ReadVec2(reader, "counterOutlineDistance");
    engine::AssetReader backdrop = reader.Object("counterBackdrop");
    out.backdropSize = ReadVec2(backdrop, "size");
    out.backdropColor = geometry::ReadColor(backdrop, "color");
    out.backdropCornerRadius = backdrop.Int("cornerRadius");
    out.noticeAnchor = ReadVec2(reader, "noticeAnchor");
    out.noticePosition = ReadVec2(reader, "noticePosition");
    out.noticeSize = ReadVec2(reader, "noticeSize");
    out.noticeFontSize = reader.Float("noticeFontSize");
    out.noticeText = reader.String("noticeText");
}

// Found by argument-dependent lookup from Resources::Load.
[[maybe_unused]] void ReadAsset(const engine::AssetReader& reader, CoinHudAsset& out) {
    Core::ReadAsset(reader, out.settings);
    ReadLayout(reader.Object("layout"), out.layout);
}

engine::RectTransform* Place(engine::GameObject& object, engine::Vec2 anchor, engine::Vec2 position,
                             engine::Vec2 size) {
    auto* rect = static_cast<engine::RectTransform*>(object.transform());
    rect->set_anchorMin(anchor);
    rect->set_anchorMax(anchor);
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(position);
    return rect;
}

engine::Text* AddText(engine::GameObject& object, const std::string& text, float fontSize) {
    auto* label = object.AddComponent<engine::Text>();
    label->set_text(text);
    label->set_fontSize(fontSize);
    label->set_alignment(engine::TextAlignment::MiddleCenter);
    return label;
}

}  // namespace

engine::PrefabPtr CoinIconPrefab() {
    // One disc for every copy, so the coins in flight share a texture and a draw call.
    static const std::shared_ptr<const engine::Sprite> disc = engine::MakeCircleSprite("coin", 96);
    static const engine::PrefabPtr prefab =
        engine::MakePrefabWith<engine::RectTransform>("CoinIcon", [](engine::GameObject& root) {
            auto* image = root.AddComponent<engine::Image>();
            // Round whatever the rect it flies in: the counter's is wide.
            image->set_sprite(disc);
            image->set_preserveAspect(true);
            image->set_color(engine::Color{1.0f, 0.80f, 0.20f, 1});
            image->set_raycastTarget(false);
        });
    return prefab;
}

CoinHud BuildCoinHud(engine::Engine& engine, engine::RectTransform& canvas) {
    const CoinHudAsset& asset = engine.resources().Load<CoinHudAsset>("CoinSystem");
    const CoinHudLayout& layout = asset.layout;
    Core::VN_Coinsystem_CoinManager::Instance();

    CoinHud hud;
    engine::GameObject* backdrop =
        engine.CreateObjectWith<engine::RectTransform>("CoinCounterBackdrop", &canvas);
    Place(*backdrop, layout.counterAnchor, layout.counterPosition, layout.backdropSize);
    auto* pill = backdrop->AddComponent<engine::Image>();
    pill->set_sprite(engine::MakeRoundedRectSprite("coin_backdrop", layout.backdropCornerRadius));
    pill->set_type(engine::ImageType::Sliced);
    pill->set_color(layout.backdropColor);
    pill->set_raycastTarget(false);

    engine::GameObject* counter =
        engine.CreateObjectWith<engine::RectTransform>("CoinCounter", &canvas);
    hud.counterRect =
        Place(*counter, layout.counterAnchor, layout.counterPosition, layout.counterSize);
    auto* text = counter->AddComponent<Core::UISystem::VN_UIComponents_GenericText>();
    text->plainText = AddText(*counter, "$0", layout.counterFontSize);
    text->plainText->set_color(layout.counterTextColor);
    auto* outline = counter->AddComponent<engine::Outline>();
    outline->set_effectColor(layout.counterOutlineColor);
    outline->set_effectDistance(layout.counterOutlineDistance);
    hud.counter = counter->AddComponent<Core::VN_Coinsystem_CoinUI>();
    hud.counter->counterText = text;
    hud.counter->speedCalculator = asset.settings.counter.speedCalculator;
    hud.counter->abbreviate = asset.settings.counter.abbreviate;

    engine::GameObject* flights = engine.CreateObject("CoinCollectUi", &canvas);
    hud.collect = flights->AddComponent<Core::VN_Coinsystem_CoinCollectUi>();
    hud.collect->ApplySettings(asset.settings.collect);
    hud.collect->coinIconTemplate = CoinIconPrefab();
    hud.collect->coinCounter = hud.counterRect;

    engine::GameObject* notice =
        engine.CreateObjectWith<engine::RectTransform>("NotEnoughMoney", &canvas);
    Place(*notice, layout.noticeAnchor, layout.noticePosition, layout.noticeSize);
    AddText(*notice, layout.noticeText, layout.noticeFontSize)->set_raycastTarget(false);
    hud.notEnough = notice->AddComponent<NotEnoughTextController>();
    hud.notEnough->showDuration = asset.settings.notEnoughText.showDuration;
    return hud;
}

}  // namespace content
