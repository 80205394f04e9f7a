#pragma once
// The queue of end screens after a won level: highest priority first, among equals the one
// added last first. Each screen, when done, shows the next; the last one done raises
// EndScreensDone. One queue per win-screen controller.

#include <functional>
#include <vector>

#include "levelflow/end_screens/end_screen.h"
#include "platform/callback_list.h"

namespace BaseProject::UI::EndScreensManagement {

struct EndScreenData {
    EndScreenType endScreenType = EndScreenType::GameEndScreen;
    // Not owned: screens live in the level's scenes, like the queue's controller.
    VN_UI_IEndScreen* EndScreen = nullptr;

    int GetPriority() const { return PriorityOf(endScreenType); }
};

class EndScreenProcessor {
  public:
    std::vector<EndScreenData> endScreens;
    int currentIndex = -1;
    engine::CallbackList<> EndScreensDone;

    // Set by a rewarded claim on a win or day screen; cleared when the run of screens ends or a
    // new one starts, so a later decline in the same run shows no interstitial. (Cleared when
    // a screen was done, it was gone before the player could decline on the next screen.)
    inline static bool EndDayRvHasShown = false;

    // Before the first queued entry of lower or equal priority; appended when there is none.
    void AddEndScreen(EndScreenType type, VN_UI_IEndScreen* screen);
    // Kept for the last screen; run at once too when exactly one screen is queued now.
    void AddRateUs(std::function<void()> action);
    // The next screen (running the rate-us action first when it is the last), else
    // EndScreensDone.
    void ShowNext();
    bool HasNext() const;
    const EndScreenData& CurrentEndScreen() const { return endScreens.at(currentIndex); }

    // Forgets the queue, its handlers, the rate-us action and the ad flag, for a controller
    // opened again.
    void Clear();

  private:
    std::function<void()> _rateUsAction;
};

}  // namespace BaseProject::UI::EndScreensManagement
