/*
 * Builds the hidden screen of a lost level: a shade, then a card with its ribbon, icon, message
 * and restart button, all placed and worded by the layout. The screen component goes on the root
 * last and is what the caller gets back.
 */
#include "content/scenes/level_ui/card_fit.h"
#include "content/scenes/level_ui/level_screens.h"
#include "ui/widgets/level_buttons.h"

namespace content::level_ui {

Core::UISystem::VN_UISystem_UIScreen& BuildFailScreen(kit::UiKit& ui, engine::Transform& parent,
                                                      const ScreenLayout& layout) {
    engine::RectTransform& root = ui.Group(parent, "LevelEndFailScreen", kit::Place::Fill());
    root.gameObject()->SetActive(false);
    // The shade comes before the card, so the card is drawn over it and its button stays within
    // reach of taps.
    Shade(ui, root, "night");
    const kit::Place cardPlace = layout.Place("Card"), ribbonPlace = layout.Place("Ribbon");
    engine::RectTransform& card = ui.Panel(root, "Card", "card", cardPlace);
    engine::RectTransform& ribbon = ui.Panel(card, "Ribbon", "badge", ribbonPlace);
    kit::KeepCardFitted(card, cardPlace, RoomFor(layout, ribbonPlace));
    ui.Label(ribbon, "Title", "title", layout.Text("Title"), kit::Place::Fill());
    ui.IconImage(card, "Icon", kit::Icon::StarEmpty, layout.Place("Icon"));
    ui.Label(card, "Message", "heading", layout.Text("Message"), layout.Place("Message"));
    kit::KitButton restart =
        ui.Button(card, kRestartButton, "warm",
                  {kit::Icon::ArrowLeft, {}, layout.Text("Restart"), {}}, layout.Place("Restart"));
    // The same constant names the button object and serves as the component's id, so the two can't
    // drift apart.
    restart.rect->gameObject()
        ->AddComponent<Core::UISystem::VN_UIComponents_LoadCurrentProgressionButton>()
        ->id = kRestartButton;

    auto* screen = root.gameObject()->AddComponent<Core::UISystem::VN_UISystem_UIScreen>();
    screen->screenCode = Core::UISystem::ScreenCode::LevelEndFail;
    return *screen;
}

}  // namespace content::level_ui
