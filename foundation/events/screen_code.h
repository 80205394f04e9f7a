#pragma once
// The screens of the UI manager, one of which is current; switched by the set-screen event.

namespace Core::UISystem {

enum class ScreenCode : int {
    Generic = 0,
    Start = 1,
    GamePlay = 2,
    LevelEndWin = 3,
    LevelEndFail = 4,
    None = 5,
    VipStartScreen = 6,
    ToolShelf = 7,
};

}  // namespace Core::UISystem
