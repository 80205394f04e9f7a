#pragma once
// The end actions a screen holds until the player is done with it, kept the same way by every
// screen that pays coins at the end of a level or a day.

#include <vector>

#include "levelflow/end_screens/end_screen.h"

namespace BaseProject::UI::EndScreensManagement {

// Adds `action` unless the same one is connected already.
void ConnectOnce(std::vector<VN_UI_EndAction>& actions, VN_UI_EndAction action);

// A selection buzz, then each action in turn; nothing at all while none is connected. The
// actions run from a copy, as one may connect another screen's actions or close this one.
void RunEndActions(const std::vector<VN_UI_EndAction>& actions);

}  // namespace BaseProject::UI::EndScreensManagement
