#pragma once
// The kinds of end screens that follow a won level, their order in the queue, and what a
// screen offers the queue.

#include <functional>

namespace BaseProject::UI::EndScreensManagement {

enum class EndScreenType : int {
    GameEndScreen = 0,
    UnlockScreen = 1,
    DayScreen = 2,
    RvGameScreen = 3,
};

// Higher shows earlier: the win screen 500, unlock screens 400, the day screen 300, the
// rewarded-game screen 100; any other value 0.
int PriorityOf(EndScreenType type);

// What a screen runs when the player is done with it. Two actions are the same when they have
// the same owner (the queue that connected them), so connecting again does not double it.
struct VN_UI_EndAction {
    const void* owner = nullptr;
    std::function<void()> call;

    bool SameAs(const VN_UI_EndAction& other) const { return owner && owner == other.owner; }
};

class VN_UI_IEndScreen {
  public:
    virtual ~VN_UI_IEndScreen() = default;
    virtual void ShowEndScreen() = 0;
    // The screen runs `action` once when the player is done with it.
    virtual void ConnectEndAction(VN_UI_EndAction action) = 0;
};

}  // namespace BaseProject::UI::EndScreensManagement
