#include "content/hud/cutting_hud.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "content/geometry/asset_values.h"
#include "content/hud/press_scale.h"
#include "content/hud/save_notice.h"
#include "content/hud/upgrade_icons.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/sprite_shapes.h"
#include "platform/ui/text.h"

namespace content {

namespace {

using content::geometry::ReadColor;
using engine::Vec2;

struct TextPlace {
    Vec2 position, size;
    float fontSize = 0;
};

struct UpgradeLook {
    Morvane::UpgradeType type = Morvane::UpgradeType::Speed;
    std::string name;
    engine::Color ink, accent;
};

struct CuttingHudAsset {
    float panelHeight = 0;
    engine::Color panelColor;
    Vec2 buttonSize;
    float spacing = 0, bottom = 0;
    engine::Color buttonColor, disabledColor, textColor;
    Vec2 iconPosition;
    int iconSize = 0;
    int cornerRadius = 0;
    float pressedScale = 1, pressSeconds = 0, releaseSeconds = 0;
    TextPlace nameText, levelText, costText;
    // Left to right, one per upgrade.
    std::vector<UpgradeLook> upgrades;
};

Vec2 ReadVec2(const engine::AssetReader& reader, std::string_view key) {
    std::vector<engine::AssetReader> items = reader.Array(key);
    if (items.size() != 2) {
        reader.Fail(key, "must hold two numbers");
    }
    return {items[0].AsFloat(), items[1].AsFloat()};
}

TextPlace ReadTextPlace(const engine::AssetReader& reader) {
    return {ReadVec2(reader, "position"), ReadVec2(reader, "size"), reader.Float("fontSize")};
}

void ReadButtonStyle(const engine::AssetReader& reader, CuttingHudAsset& out) {
    out.buttonSize = ReadVec2(reader, "size");
    out.spacing = reader.Float("spacing");
    out.bottom = reader.Float("bottom");
    out.buttonColor = ReadColor(reader, "color");
    out.disabledColor = ReadColor(reader, "disabledColor");
    out.textColor = ReadColor(reader, "textColor");
    out.iconPosition = ReadVec2(reader, "iconPosition");
    out.iconSize = reader.Int("iconSize");
    out.cornerRadius = reader.Int("cornerRadius");
    engine::AssetReader press = reader.Object("press");
    out.pressedScale = press.Float("scale");
    out.pressSeconds = press.Float("seconds");
    out.releaseSeconds = press.Float("releaseSeconds");
    out.nameText = ReadTextPlace(reader.Object("nameText"));
    out.levelText = ReadTextPlace(reader.Object("levelText"));
    out.costText = ReadTextPlace(reader.Object("costText"));
}

// Every upgrade exactly once, so no button is missing and none is sold twice.
void ReadUpgrades(const engine::AssetReader& reader, CuttingHudAsset& out) {
    std::array<bool, 4> seen{};
    for (const engine::AssetReader& item : reader.Array("upgrades")) {
        std::optional<Morvane::UpgradeType> type =
            Morvane::UpgradeTypeFromName(item.String("type"));
        if (!type || seen[static_cast<int>(*type)]) {
            item.Fail("type", "must name each of Speed, Income, Quantity and Merge once");
        }
        seen[static_cast<int>(*type)] = true;
        out.upgrades.push_back(
            {*type, item.String("name"), ReadColor(item, "ink"), ReadColor(item, "accent")});
    }
    if (out.upgrades.size() != seen.size()) {
        reader.Fail("upgrades", "must hold the four upgrades");
    }
}

// Found by argument-dependent lookup from Resources::Load.
[[maybe_unused]] void ReadAsset(const engine::AssetReader& reader, CuttingHudAsset& out) {
    engine::AssetReader panel = reader.Object("panel");
    out.panelHeight = panel.Float("height");
    out.panelColor = ReadColor(panel, "color");
    ReadButtonStyle(reader.Object("button"), out);
    ReadUpgrades(reader, out);
}

engine::RectTransform* RectOf(engine::GameObject& object) {
    return static_cast<engine::RectTransform*>(object.transform());
}

engine::RectTransform* Place(engine::GameObject& object, Vec2 anchor, Vec2 position, Vec2 size) {
    engine::RectTransform* rect = RectOf(object);
    rect->set_anchorMin(anchor);
    rect->set_anchorMax(anchor);
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(position);
    return rect;
}

// A label on the button; the pointer passes through it to the button.
template <class TText>
TText* AddLabel(engine::Engine& engine, engine::Transform& parent, const char* name,
                const TextPlace& place, engine::Color color) {
    engine::GameObject* object = engine.CreateObjectWith<engine::RectTransform>(name, &parent);
    Place(*object, {0.5f, 0.5f}, place.position, place.size);
    auto* text = object->AddComponent<TText>();
    text->set_fontSize(place.fontSize);
    text->set_alignment(engine::TextAlignment::MiddleCenter);
    text->set_color(color);
    text->set_raycastTarget(false);
    return text;
}

engine::GameObject* MakePanel(engine::Engine& engine, engine::RectTransform& canvas,
                              const CuttingHudAsset& asset) {
    engine::GameObject* panel =
        engine.CreateObjectWith<engine::RectTransform>("UpgradePanel", &canvas);
    // Built switched off so the buttons and their controller are complete when enabled.
    panel->SetActive(false);
    engine::RectTransform* rect = RectOf(*panel);
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 0});
    rect->set_sizeDelta({0, asset.panelHeight});
    rect->set_anchoredPosition({0, asset.panelHeight / 2});
    auto* backdrop = panel->AddComponent<engine::Image>();
    backdrop->set_color(asset.panelColor);
    // A tap on the panel between buttons is still on the UI, not a speed-up of the knife.
    backdrop->set_raycastTarget(true);
    return panel;
}

Vec2 ButtonPosition(const CuttingHudAsset& asset, int column) {
    float columns = static_cast<float>(asset.upgrades.size());
    float pitch = asset.buttonSize.x + asset.spacing;
    float x = (static_cast<float>(column) - (columns - 1) / 2) * pitch;
    // Anchored at the panel's bottom centre.
    return {x, asset.bottom + asset.buttonSize.y / 2 - asset.panelHeight / 2};
}

Morvane::UpgradeButton* MakeButton(engine::Engine& engine, engine::GameObject& panel,
                                   const CuttingHudAsset& asset, int column) {
    const UpgradeLook& look = asset.upgrades[column];
    engine::GameObject* object = engine.CreateObjectWith<engine::RectTransform>(
        "Upgrade" + Morvane::NameOf(look.type), panel.transform());
    Place(*object, {0.5f, 0.5f}, ButtonPosition(asset, column), asset.buttonSize);
    auto* background = object->AddComponent<engine::Image>();
    background->set_color(asset.buttonColor);
    background->set_sprite(engine::MakeRoundedRectSprite("upgrade_button", asset.cornerRadius));
    background->set_type(engine::ImageType::Sliced);
    auto* control = object->AddComponent<engine::Button>();
    engine::ColorSet colors = control->colors();
    colors.disabledColor = asset.disabledColor;
    control->set_colors(colors);
    auto* give = object->AddComponent<PressScale>();
    give->pressedScale = asset.pressedScale;
    give->pressSeconds = asset.pressSeconds;
    give->releaseSeconds = asset.releaseSeconds;

    engine::GameObject* iconObject =
        engine.CreateObjectWith<engine::RectTransform>("Icon", object->transform());
    float side = static_cast<float>(asset.iconSize);
    Place(*iconObject, {0.5f, 0.5f}, asset.iconPosition, {side, side});
    auto* icon = iconObject->AddComponent<engine::Image>();
    icon->set_sprite(UpgradeIcon(look.type, look.ink, look.accent, asset.iconSize));
    icon->set_raycastTarget(false);

    engine::Transform& parent = *object->transform();
    AddLabel<engine::Text>(engine, parent, "Name", asset.nameText, asset.textColor)
        ->set_text(look.name);
    auto* button = object->AddComponent<Morvane::UpgradeButton>();
    button->type = look.type;
    button->button = control;
    button->levelText =
        AddLabel<engine::RichText>(engine, parent, "Level", asset.levelText, asset.textColor);
    button->costText =
        AddLabel<engine::RichText>(engine, parent, "Cost", asset.costText, asset.textColor);
    return button;
}

}  // namespace

CuttingHud BuildCuttingHud(engine::Engine& engine, engine::RectTransform& canvas) {
    const CuttingHudAsset& asset = engine.resources().Load<CuttingHudAsset>("CuttingHud");
    CuttingHud hud;
    hud.canvas = &canvas;
    hud.coins = BuildCoinHud(engine, canvas);
    hud.saveNotice = BuildSaveNotice(engine, canvas);
    engine::GameObject* panel = MakePanel(engine, canvas, asset);
    hud.panel = RectOf(*panel);
    for (int column = 0; column < static_cast<int>(asset.upgrades.size()); ++column) {
        Morvane::UpgradeButton* button = MakeButton(engine, *panel, asset, column);
        hud.buttons[static_cast<int>(button->type)] = button;
    }
    hud.controller = panel->AddComponent<Morvane::UpgradeButtonsController>();
    hud.controller->speedButton = hud.Button(Morvane::UpgradeType::Speed);
    hud.controller->incomeButton = hud.Button(Morvane::UpgradeType::Income);
    hud.controller->addButton = hud.Button(Morvane::UpgradeType::Quantity);
    hud.controller->mergeButton = hud.Button(Morvane::UpgradeType::Merge);
    panel->SetActive(true);
    return hud;
}

CuttingHud BuildCuttingHud(engine::Engine& engine) {
    engine::GameObject* canvas = engine.CreateObjectWith<engine::RectTransform>("HUD");
    canvas->AddComponent<engine::Canvas>();
    return BuildCuttingHud(engine, *RectOf(*canvas));
}

}  // namespace content
