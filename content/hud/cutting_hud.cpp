/*
 * Builds the cutting screen's HUD: the money, the save notice and a panel with one button per
 * upgrade. The "CuttingHud" asset is checked as it is read, so the building code can count on four
 * different upgrades. BuildCuttingHud makes the panel switched off, fills its row, wires the
 * controller to the buttons and switches the panel on last. Buttons stand in the asset's order but
 * are stored by upgrade type, so the wiring does not depend on where they stand.
 */
#include "content/hud/cutting_hud.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "content/geometry/asset_values.h"
#include "content/hud/save_notice.h"
#include "content/hud/upgrade_icons.h"
#include "content/ui_kit/ui_kit.h"
#include "economy/morvane_data.h"
#include "platform/ui/canvas.h"
#include "ui/button_answers.h"

namespace content {

namespace {

using engine::Vec2;
using kit::Place;

// A text or badge on a button. The position is an offset from the button's centre, since both
// users anchor it at (0.5, 0.5).
struct TextPlace {
    Vec2 position, size;
    std::string look;
};

// One entry of the asset's "upgrades" list. The type ties the button to its upgrade data, while
// the name and the two colours affect only what the player sees.
struct UpgradeLook {
    Morvane::UpgradeType type = Morvane::UpgradeType::Speed;
    std::string name;
    engine::Color ink, accent;
};

// Where the HUD's pieces go; how they look is the style sheet's.
struct CuttingHudAsset {
    float panelHeight = 0;
    std::string panelLook, buttonLook;
    Vec2 buttonSize;
    // `spacing` is the gap between buttons; `bottom` is the gap from the panel's lower edge to the
    // buttons' lower edge.
    float spacing = 0, bottom = 0;
    Vec2 iconPosition;
    // Used twice: handed to the icon's painter and taken as the side of the square it is shown in.
    int iconSize = 0;
    TextPlace nameText, levelText, costText;
    // The "MAX" badge on a maxed button: its panel look, and the look of its text.
    TextPlace maxBadge;
    // A style name, like the looks above; the word shown on the badge is fixed in MakeMaxBadge.
    std::string maxBadgeText;
    // Left to right, one per upgrade.
    std::vector<UpgradeLook> upgrades;
};

// As with the money's layout, a wrong count must end in Fail, because both items are indexed right
// after.
Vec2 ReadVec2(const engine::AssetReader& reader, std::string_view key) {
    std::vector<engine::AssetReader> items = reader.Array(key);
    if (items.size() != 2) {
        reader.Fail(key, "must hold two numbers");
    }
    return {items[0].AsFloat(), items[1].AsFloat()};
}

TextPlace ReadTextPlace(const engine::AssetReader& reader) {
    return {ReadVec2(reader, "position"), ReadVec2(reader, "size"), reader.String("look")};
}

void ReadButtonLayout(const engine::AssetReader& reader, CuttingHudAsset& out) {
    out.buttonLook = reader.String("look");
    out.buttonSize = ReadVec2(reader, "size");
    out.spacing = reader.Float("spacing");
    out.bottom = reader.Float("bottom");
    out.iconPosition = ReadVec2(reader, "iconPosition");
    out.iconSize = reader.Int("iconSize");
    out.nameText = ReadTextPlace(reader.Object("nameText"));
    out.levelText = ReadTextPlace(reader.Object("levelText"));
    out.costText = ReadTextPlace(reader.Object("costText"));
    // One object describes both layers of the badge: its "look" styles the panel and its "text"
    // styles the label.
    engine::AssetReader badge = reader.Object("maxBadge");
    out.maxBadge = ReadTextPlace(badge);
    out.maxBadgeText = badge.String("text");
}

// Every upgrade exactly once, so no button is missing and none is sold twice.
void ReadUpgrades(const engine::AssetReader& reader, CuttingHudAsset& out) {
    // Indexed by the upgrade type's number, so the four types must be numbered 0 to 3. A new type
    // needs a larger array here, and the message and the buttons' wiring need to follow.
    std::array<bool, 4> seen{};
    for (const engine::AssetReader& item : reader.Array("upgrades")) {
        std::optional<Morvane::UpgradeType> type =
            Morvane::UpgradeTypeFromName(item.String("type"));
        // The empty case is tested first, so an unknown name does not reach the lookup, which
        // reads the value.
        if (!type || seen[static_cast<int>(*type)]) {
            item.Fail("type", "must name each of Speed, Income, Quantity and Merge once");
        }
        seen[static_cast<int>(*type)] = true;
        out.upgrades.push_back({*type, item.String("name"), geometry::ReadColor(item, "ink"),
                                geometry::ReadColor(item, "accent")});
    }
    // Unknown and repeated types are turned down above, so a wrong count here means that one is
    // absent: three good entries give 3 against 4.
    if (out.upgrades.size() != seen.size()) {
        reader.Fail("upgrades", "must hold the four upgrades");
    }
}

// Found by argument-dependent lookup from Resources::Load.
[[maybe_unused]] void ReadAsset(const engine::AssetReader& reader, CuttingHudAsset& out) {
    engine::AssetReader panel = reader.Object("panel");
    out.panelHeight = panel.Float("height");
    out.panelLook = panel.String("look");
    ReadButtonLayout(reader.Object("button"), out);
    ReadUpgrades(reader, out);
}

engine::RectTransform& MakePanel(kit::UiKit& ui, engine::RectTransform& canvas,
                                 const CuttingHudAsset& asset) {
    engine::RectTransform& panel =
        ui.Panel(canvas, "UpgradePanel", asset.panelLook, Place::Bottom(asset.panelHeight));
    // Built switched off so the buttons and their controller are complete when enabled. Its
    // face takes a tap between buttons: still on the UI, not a speed-up of the knife.
    panel.gameObject()->SetActive(false);
    return panel;
}

// The buttons in a row along the panel's bottom, within thumb's reach.
engine::LayoutGroup& MakeRow(kit::UiKit& ui, engine::RectTransform& panel,
                             const CuttingHudAsset& asset) {
    float height = asset.buttonSize.y;
    Place band = Place::Bottom(height);
    // The band is placed by its centre: with `bottom` at 20 and buttons 100 high, the centre is at
    // 70 and the lower edge at 20.
    band.position = {0, asset.bottom + height / 2};
    engine::LayoutGroup& row = ui.Row(panel, "Buttons", "small", band);
    // Set after the row is made, so the asset's gap replaces the one the row started with. The
    // buttons are laid out later, by Arrange.
    row.spacing = asset.spacing;
    return row;
}

// Hidden until the upgrade is maxed; it lets taps through to the button under it.
engine::GameObject& MakeMaxBadge(kit::UiKit& ui, engine::Transform& face,
                                 const CuttingHudAsset& asset) {
    const TextPlace& place = asset.maxBadge;
    engine::RectTransform& badge =
        ui.Panel(face, "MaxBadge", place.look, Place::At({0.5f, 0.5f}, place.position, place.size));
    // A panel may come without a face image, in which case there is nothing here to stop a tap.
    if (engine::Image* image = kit::UiKit::FaceOf(badge)) {
        image->set_raycastTarget(false);
    }
    ui.Label(badge, "Text", asset.maxBadgeText, "MAX", Place::Fill());
    badge.gameObject()->SetActive(false);
    return *badge.gameObject();
}

// Makes the button for one entry of the upgrades list, with its picture, texts and badge, and puts
// two components on it: one for the purchase and one for its visible answers. `column` must be a
// valid index, as the lookup is unchecked.
Morvane::UpgradeButton* MakeButton(kit::UiKit& ui, engine::Transform& row,
                                   const CuttingHudAsset& asset, int column) {
    const UpgradeLook& look = asset.upgrades[column];
    // The caption is left empty because the name, level and cost are separate texts, each with its
    // own place and look.
    kit::KitButton made = ui.Button(row, "Upgrade" + Morvane::NameOf(look.type), asset.buttonLook,
                                    {}, Place::Sized(asset.buttonSize));
    // Straight under the button, over its face, where the HUD's tests and tools look.
    engine::Transform& face = *made.rect;
    float side = static_cast<float>(asset.iconSize);
    ui.Picture(face, "Icon", UpgradeIcon(look.type, look.ink, look.accent, asset.iconSize),
               Place::At({0.5f, 0.5f}, asset.iconPosition, {side, side}));
    // Each text starts out empty. The helper captures by reference, so it must not be kept beyond
    // this function.
    auto text = [&](const char* name, const TextPlace& place) -> engine::RichText& {
        return ui.RichLabel(face, name, place.look, "",
                            Place::At({0.5f, 0.5f}, place.position, place.size));
    };
    // The name is written once, here; the level and cost texts are handed to the button component,
    // which gets them still blank.
    text("Name", asset.nameText).set_text(look.name);
    auto* button = made.rect->gameObject()->AddComponent<Morvane::UpgradeButton>();
    button->type = look.type;
    button->button = made.button;
    button->levelText = &text("Level", asset.levelText);
    button->costText = &text("Cost", asset.costText);
    // Shares the kit button with the component above, so both work on the same control. It also
    // gets the badge, which starts hidden, and the data of the same upgrade type.
    auto* answers = made.rect->gameObject()->AddComponent<Morvane::Ui::ButtonAnswers>();
    answers->button = made.button;
    answers->face = made.face;
    answers->maxBadge = &MakeMaxBadge(ui, face, asset);
    answers->upgrade = MorvaneDataSo::GetUpgradeDataByType(look.type);
    // Greyed until the buttons' controller has read the money: no lit flash at start-up.
    made.button->set_interactable(false);
    return button;
}

}  // namespace

// Loads the asset and builds in dependency order: panel, row, buttons, then the controller that
// points at them. The canvas stays the caller's, and the result keeps plain pointers into it.
CuttingHud BuildCuttingHud(engine::Engine& engine, engine::RectTransform& canvas) {
    const CuttingHudAsset& asset = engine.resources().Load<CuttingHudAsset>("CuttingHud");
    kit::UiKit ui(engine);
    CuttingHud hud;
    hud.canvas = &canvas;
    hud.coins = BuildCoinHud(engine, canvas);
    hud.saveNotice = BuildSaveNotice(engine, canvas);
    hud.panel = &MakePanel(ui, canvas, asset);
    engine::LayoutGroup& row = MakeRow(ui, *hud.panel, asset);
    for (int column = 0; column < static_cast<int>(asset.upgrades.size()); ++column) {
        Morvane::UpgradeButton* button = MakeButton(ui, *row.transform(), asset, column);
        // Stored by type, not by column: an asset that lists Merge first moves that button to the
        // left end, yet its slot in the array stays the same.
        hud.buttons[static_cast<int>(button->type)] = button;
    }
    // Runs after the loop so that all the buttons are in the row when their places are worked out.
    row.Arrange();
    engine::GameObject* panel = hud.panel->gameObject();
    // Added while the panel is still off, which leaves time to fill in its four button pointers
    // before it is enabled.
    hud.controller = panel->AddComponent<Morvane::UpgradeButtonsController>();
    hud.controller->speedButton = hud.Button(Morvane::UpgradeType::Speed);
    hud.controller->incomeButton = hud.Button(Morvane::UpgradeType::Income);
    // The controller's name for the Quantity button is `addButton`.
    hud.controller->addButton = hud.Button(Morvane::UpgradeType::Quantity);
    hud.controller->mergeButton = hud.Button(Morvane::UpgradeType::Merge);
    // Has to come after the wiring above: switching on earlier would enable the controller with
    // empty button pointers.
    panel->SetActive(true);
    return hud;
}

// For callers without a canvas: makes one named "HUD" and then takes the same path.
CuttingHud BuildCuttingHud(engine::Engine& engine) {
    engine::RectTransform& canvas = kit::UiKit(engine).Canvas("HUD");
    return BuildCuttingHud(engine, canvas);
}

}  // namespace content
