#pragma once
// Puts the unlock bar on a level UI's win screen, the unlock screens and the end-of-day screen
// over its canvas, and hands them to the win screen's controller, which queues them.

#include "content/ui_kit/ui_kit.h"
#include "levelflow/end_screens/end_level_screen_controller.h"

namespace content::unlocks {

// `canvas`: the level UI's canvas, built switched off (everything here wakes with it);
// `barSlot`: where on the win screen the unlock bar goes, centred.
void AddUnlockAndDayScreens(
    kit::UiKit& ui, engine::RectTransform& canvas,
    BaseProject::UI::EndScreensManagement::VN_UI_EndLevelScreenController& win,
    engine::Transform& barSlot);

// The days bar at the top of `screen` (the start screen).
void AddDaysBar(kit::UiKit& ui, engine::Transform& screen);

}  // namespace content::unlocks
