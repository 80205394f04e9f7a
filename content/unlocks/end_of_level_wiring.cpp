/*
 * Builds the win screen's unlock bar first, because the unlock controllers are made around its
 * handle, then gives the win controller both unlock controllers and the end-of-day screen.
 */
#include "content/unlocks/end_of_level_wiring.h"

#include "content/unlocks/day_screens.h"
#include "content/unlocks/end_of_level_extras.h"
#include "content/unlocks/unlock_screens.h"
#include "platform/game_object.h"

namespace content::unlocks {

void AddUnlockAndDayScreens(
    kit::UiKit& ui, engine::RectTransform& canvas,
    BaseProject::UI::EndScreensManagement::VN_UI_EndLevelScreenController& win,
    engine::Transform& barSlot) {
    // The bar's box is as wide as its track and badge side by side: barWidth 400 and barPicture
    // 100 give 500 by 100.
    const auto& extras = ui.engine().resources().Load<EndOfLevelExtras>(kEndOfLevelExtrasAsset);
    // Over the win screen's shade, above its card: the soap being earned.
    BaseProject::UnlockScreenSystem::ProgressBarInLevel bar =
        BuildUnlockBar(ui, barSlot,
                       kit::Place::At({0.5f, 0.5f}, {0, 0},
                                      {extras.barWidth + extras.barPicture, extras.barPicture}));
    // A child of the canvas, which is still switched off here, so the controllers added under it
    // get their fields before they wake.
    engine::GameObject* controllers = ui.engine().CreateObject("UnlockControllers", &canvas);
    UnlockScreens screens = BuildUnlockScreens(ui, canvas, *controllers, bar);
    win.unlockScreenController = screens.withLoading;
    win.unlockScreenControllerWithoutLoading = screens.withoutLoading;
    win.endDayScreen = BuildEndDayScreen(ui, canvas);
}

void AddDaysBar(kit::UiKit& ui, engine::Transform& screen) {
    const auto& extras = ui.engine().resources().Load<EndOfLevelExtras>(kEndOfLevelExtrasAsset);
    BuildDaysBar(ui, screen, DaysBarPlace(extras));
}

}  // namespace content::unlocks
