/*
 * Keeps the end screens sorted by priority and walks through them. ShowNext shows one entry and
 * gives it an action that calls ShowNext again, so the screens themselves drive the run until none
 * is left. Fill the queue before the first ShowNext: an insertion moves later entries while
 * currentIndex stays put.
 */
#include "levelflow/end_screens/end_screen_processor.h"

#include <algorithm>

namespace BaseProject::UI::EndScreensManagement {

int PriorityOf(EndScreenType type) {
    switch (type) {
        case EndScreenType::GameEndScreen:
            return 500;
        case EndScreenType::UnlockScreen:
            return 400;
        case EndScreenType::DayScreen:
            return 300;
        case EndScreenType::RvGameScreen:
            return 100;
    }
    return 0;
}

void EndScreenProcessor::AddEndScreen(EndScreenType type, VN_UI_IEndScreen* screen) {
    EndScreenData entry{type, screen};
    // With priorities 500, 400, 300 queued, a new 400 goes to index 1, ahead of the older 400.
    auto place = std::find_if(endScreens.begin(), endScreens.end(), [&](const EndScreenData& e) {
        return e.GetPriority() <= entry.GetPriority();
    });
    endScreens.insert(place, entry);
}

void EndScreenProcessor::AddRateUs(std::function<void()> action) {
    _rateUsAction = std::move(action);
    // If that single screen stays the only one, ShowNext runs the action again, so it has to bear
    // being run twice.
    if (endScreens.size() == 1 && _rateUsAction) {
        _rateUsAction();
    }
}

bool EndScreenProcessor::HasNext() const {
    return currentIndex + 1 < static_cast<int>(endScreens.size());
}

void EndScreenProcessor::ShowNext() {
    if (!HasNext()) {
        // The run of screens is over: the next run starts with no ad watched.
        EndDayRvHasShown = false;
        EndScreensDone.Invoke();
        return;
    }
    ++currentIndex;
    bool last = currentIndex + 1 == static_cast<int>(endScreens.size());
    if (_rateUsAction && last) {
        _rateUsAction();
    }
    VN_UI_IEndScreen* screen = endScreens[currentIndex].EndScreen;
    screen->ShowEndScreen();
    // The queue is the owner, so a screen queued several times can recognise the repeat and keep
    // one action. The action holds a plain pointer to this queue, which must outlive its use.
    screen->ConnectEndAction({this, [this] { ShowNext(); }});
}

void EndScreenProcessor::Clear() {
    endScreens.clear();
    currentIndex = -1;
    EndScreensDone.RemoveAllListeners();
    _rateUsAction = nullptr;
    EndDayRvHasShown = false;
}

}  // namespace BaseProject::UI::EndScreensManagement
