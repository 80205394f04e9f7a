/*
 * Builds the hidden start screen as one invisible button over its whole area, with the level
 * badge, the words and the hint drawn over it. The words' height comes from FitStart, which the
 * guide's hand is placed by as well, so a change to one side of that sum must keep the other in
 * step.
 */
#include "content/scenes/level_ui/level_screens.h"
#include "content/scenes/level_ui/start_fit.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui/guides/guide_on_enable.h"
#include "ui/widgets/level_number_text.h"
#include "ui/widgets/level_tap_to_start_button.h"

namespace content::level_ui {

Core::UISystem::VN_UISystem_UIScreen& BuildStartScreen(kit::UiKit& ui, engine::Transform& parent,
                                                       const ScreenLayout& layout) {
    engine::RectTransform& root = ui.Group(parent, "StartScreen", kit::Place::Fill());
    root.gameObject()->SetActive(false);

    // The whole screen is the button: the first tap starts the level instead of reaching the
    // table.
    engine::RectTransform& tap = ui.Group(root, kTapToStartButton, kit::Place::Fill());
    auto* face = tap.gameObject()->AddComponent<engine::Image>();
    // Alpha 0 keeps the face unseen while it still takes the tap for the button.
    face->set_color({1, 1, 1, 0});
    face->set_raycastTarget(true);
    tap.gameObject()->AddComponent<engine::Button>()->set_targetGraphic(face);
    auto* button =
        tap.gameObject()->AddComponent<BaseProject::UI::VN_UIComponenets_LevelTapToStartButton>();
    button->id = kTapToStartButton;

    engine::RectTransform& badge = ui.Panel(root, "LevelBadge", "pill", layout.Place("LevelBadge"));
    // The badge lies over the full-screen button, so it must let taps through or they would be
    // lost there.
    kit::UiKit::FaceOf(badge)->set_raycastTarget(false);
    engine::Text& level = ui.Label(badge, "LevelNumber", "notice", "LEVEL", kit::Place::Fill());
    level.gameObject()->AddComponent<Core::UISystem::LevelNumberText>();

    // The height is that of the root, which fills its parent, so the root must already be in place
    // here. On a tall enough screen the drop is 0.
    const float drop = FitStart(layout, kit::RectOf(*root.gameObject()).rect().height).textDrop;
    kit::Place wordsPlace = layout.Place("TapToStart"), hintPlace = layout.Place("Hint");
    // Both move by the same drop, which keeps the distance between them as the layout has it.
    wordsPlace.position.y -= drop;
    hintPlace.position.y -= drop;
    engine::Text& hint =
        ui.Label(root, "TapToStart", "title", layout.Text("TapToStart"), wordsPlace);
    // Only the words breathe: `hint` holds the "TapToStart" label, and the real hint below stays
    // still.
    ui.Animate(kit::RectOf(*hint.gameObject()), "Breathe");
    ui.Label(root, "Hint", "notice", layout.Text("Hint"), hintPlace);

    auto* screen = root.gameObject()->AddComponent<Core::UISystem::VN_UISystem_UIScreen>();
    screen->screenCode = Core::UISystem::ScreenCode::Start;
    // The guide's hand taps where the player should, each time the screen opens.
    root.gameObject()->AddComponent<Core::Guides::GuideOnEnable>()->typeOfGuide =
        Core::Guides::TypeOfGuide::HandTap;
    return *screen;
}

}  // namespace content::level_ui
