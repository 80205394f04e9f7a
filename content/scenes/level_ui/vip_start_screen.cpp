/*
 * Builds the hidden VIP start screen: a shade, one page per VIP type and a skip button shared by
 * the pages. Each page comes back as a record of its type, its object and its play button, and the
 * screen component gets the whole list together with the skip button. No listeners are added here:
 * the buttons are only handed over.
 */
#include "content/scenes/level_ui/card_fit.h"
#include "content/scenes/level_ui/level_screens.h"
#include "levelflow/vip/vip_level_type_name.h"
#include "levelflow/vip/vip_levels_ui_skip_button.h"
#include "ui/ui_element.h"

namespace content::level_ui {

namespace {

using BaseProject::VipLevels::VipLevelType;
using BaseProject::VipLevels::VN_VipLevels_VipStartScreen;

// The page of one VIP type: its name, what is special about it, and the play button.
VN_VipLevels_VipStartScreen::VipStartScreenData BuildPage(kit::UiKit& ui,
                                                          engine::RectTransform& root,
                                                          const ScreenLayout& layout,
                                                          VipLevelType type) {
    // The type's name is the key to everything of its own: a type named "Frost" makes "FrostPage"
    // and reads "FrostTitle", "FrostMessage" and "FrostBonus". A missing text throws while the UI
    // is being built.
    std::string name = BaseProject::VipLevels::VipLevelTypeName(type);
    engine::RectTransform& page = ui.Group(root, name + "Page", kit::Place::Fill());
    // The places and the "Play" text have no type in their keys, so all pages share one
    // arrangement.
    const kit::Place cardPlace = layout.Place("Card"), ribbonPlace = layout.Place("Ribbon");
    engine::RectTransform& card = ui.Panel(page, "Card", "card", cardPlace);
    engine::RectTransform& ribbon = ui.Panel(card, "Ribbon", "badge", ribbonPlace);
    // The fit gets the card's place from the layout, and the ribbon's place so that the room
    // counts what stands above the card.
    kit::KeepCardFitted(card, cardPlace, RoomFor(layout, ribbonPlace));
    ui.Label(ribbon, "Title", "title", layout.Text(name + "Title"), kit::Place::Fill());
    engine::RectTransform& art = ui.Group(card, "Art", layout.Place("Art"));
    ui.Effect(art, "Sparkles", "sparkles", kit::Place::Fill());
    ui.IconImage(art, "Icon", kit::Icon::Gift, kit::Place::Fill());
    ui.Label(card, "Message", "heading", layout.Text(name + "Message"), layout.Place("Message"));
    ui.Label(card, "Bonus", "body", layout.Text(name + "Bonus"), layout.Place("Bonus"));
    kit::KitButton play =
        ui.Button(card, kVipPlayButtonPrefix + name, "primary",
                  {kit::Icon::Tv, {}, layout.Text("Play"), {}}, layout.Place("Play"));
    // A page starts hidden on its own account, so showing the root alone does not show it.
    page.gameObject()->SetActive(false);
    return {type, page.gameObject(), play.button};
}

}  // namespace

VN_VipLevels_VipStartScreen& BuildVipStartScreen(kit::UiKit& ui, engine::Transform& parent,
                                                 const ScreenLayout& layout) {
    engine::RectTransform& root = ui.Group(parent, "VipStartScreen", kit::Place::Fill());
    root.gameObject()->SetActive(false);
    Shade(ui, root, "vipShade");
    // A further VIP type needs an entry here and its three texts in the layout.
    std::vector<VN_VipLevels_VipStartScreen::VipStartScreenData> pages{
        BuildPage(ui, root, layout, VipLevelType::Frost)};
    kit::KitButton skip =
        TextButton(ui, root, kVipSkipButton, "notice", layout.Text("Skip"), layout.Place("Skip"));
    auto* skipButton =
        skip.rect->gameObject()
            ->AddComponent<BaseProject::VipLevels::VN_VipLevels_VipLevelsUISkipButton>();
    skipButton->id = kVipSkipButton;

    auto* element = root.gameObject()->AddComponent<Core::UISystem::VN_UISystem_UIElement>();
    element->id = "VipStartScreen";
    auto* screen = root.gameObject()->AddComponent<VN_VipLevels_VipStartScreen>();
    screen->screenCode = Core::UISystem::ScreenCode::VipStartScreen;
    // The list is moved, so `pages` is not to be used after this.
    screen->vipStartScreensData = std::move(pages);
    screen->skipButton = skipButton;
    return *screen;
}

}  // namespace content::level_ui
