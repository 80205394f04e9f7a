/*
 * Turns a won level into a run of end screens. Each opening clears the queue, adds the win screen,
 * then the unlock and day screens unless a VIP level is playing, attaches the rate-us action and
 * starts the run. The queue then moves itself from screen to screen and calls LoadNextLevel at the
 * end. The star count is static, so it can be set before this screen opens.
 */
#include "levelflow/end_screens/end_level_screen_controller.h"

#include "economy/coin_manager.h"
#include "foundation/events/level_events.h"
#include "foundation/progression/progression_helper.h"
#include "levelflow/days/days_data_manager.h"
#include "levelflow/end_screens/end_level_win_screen.h"
#include "levelflow/unlocks/unlock_screen_controller_with_loading_data.h"
#include "levelflow/unlocks/unlock_screen_controller_without_loading.h"
#include "platform/debug.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "sdk/analytics/analytics_manager.h"
#include "ui/bars/progress_bar.h"
#include "ui/level_context.h"
#include "ui/widgets/rate_us_button.h"

namespace BaseProject::UI::EndScreensManagement {

// Exactly 33 still gives 1 star, 33.5 gives 2 and exactly 80 gives 3. The result waits in the
// static until QueueWinScreen takes it.
void VN_UI_EndLevelScreenController::SetGameEndStarNumber(float accuracy) {
    if (accuracy <= 33) {
        NumberOfStars = 1;
    } else if (accuracy < 80) {
        NumberOfStars = 2;
    } else {
        NumberOfStars = 3;
    }
}

void VN_UI_EndLevelScreenController::OnEnable() {
    VN_UISystem_UIScreen::OnEnable();
    int level = ProgressionSystem::VN_ProgressionSystem_ProgressionHelper::CurrentCoreProgression();
    // A screen opened again starts from an empty queue with one done handler, so the next
    // level is asked for once.
    _endScreenProcessor.Clear();
    // Must follow Clear, which also removes the listeners of EndScreensDone.
    _endScreenProcessor.EndScreensDone.AddListener(&LoadNextLevel, this);
    QueueWinScreen();
    if (::Core::UISystem::IsVipLevelPlaying()) {
        HideUnlockBar();
    } else {
        QueueUnlockScreens(level);
        QueueDayScreen(level);
    }
    // Comes after all screens are queued: AddRateUs runs its action at once when it finds a single
    // entry, so an earlier call could show the rate-us button while other screens still follow.
    AttachRateUs(level);
    // ShowNext steps before it shows, so -1 makes index 0 the first screen. With nothing queued it
    // goes straight to LoadNextLevel.
    _endScreenProcessor.currentIndex = -1;
    _endScreenProcessor.ShowNext();
}

void VN_UI_EndLevelScreenController::QueueWinScreen() {
    if (!endLevelWinScreen) {
        return;
    }
    StarsUiData stars;
    stars.NumberOfStars = NumberOfStars;
    // Init does the visible work here, before the run starts, because the win screen's
    // ShowEndScreen is empty. The reward is what the coin manager holds in its cache.
    endLevelWinScreen->Init(stars, ::Core::VN_Coinsystem_CoinManager::Instance()->coinsInCache);
    // Reset only after the count was copied into stars.
    NumberOfStars = 3;
    _endScreenProcessor.AddEndScreen(EndScreenType::GameEndScreen, endLevelWinScreen.get());
}

void VN_UI_EndLevelScreenController::QueueUnlockScreens(int level) {
    // Read before the win's progression step: the bar shows the share done before this level.
    if (unlockScreenController) {
        unlockScreenController->HandleUnlock();
    }
    if (auto* withoutLoading = unlockScreenControllerWithoutLoading.get()) {
        withoutLoading->_currentUnlock = 0;
        withoutLoading->_level = level;
        std::size_t count = withoutLoading->GetUnlocks(level).size();
        // The same controller is queued once for each item granted at this level, so ShowNext
        // calls its ShowEndScreen once per item.
        for (std::size_t i = 0; i < count; ++i) {
            _endScreenProcessor.AddEndScreen(EndScreenType::UnlockScreen, withoutLoading);
        }
    }
    // Queued last among the unlock screens, so shown first of them.
    if (unlockScreenController && unlockScreenController->IsUnlockedInLevel(0)) {
        // With two items granted at this level and a day ending, the order becomes win, this
        // screen, item, item, day.
        _endScreenProcessor.AddEndScreen(EndScreenType::UnlockScreen, unlockScreenController.get());
    }
}

void VN_UI_EndLevelScreenController::HideUnlockBar() {
    // The empty check protects front() below, which needs at least one bar.
    if (!unlockScreenController || unlockScreenController->progressBars.empty()) {
        return;
    }
    if (auto* bar = unlockScreenController->progressBars.front().progressBar.get()) {
        bar->gameObject()->SetActive(false);
    }
}

void VN_UI_EndLevelScreenController::QueueDayScreen(int level) {
    // The cast gives null both for an absent component and for one that is not an end screen, so
    // one test below covers the two cases.
    auto* dayScreen = dynamic_cast<VN_UI_IEndScreen*>(endDayScreen.get());
    if (dayScreen && DaySystem::VN_DaySystem_DaysDataManager::Instance()->IsEndOfTheDay(level)) {
        _endScreenProcessor.AddEndScreen(EndScreenType::DayScreen, dayScreen);
    }
}

void VN_UI_EndLevelScreenController::AttachRateUs(int level) {
    if (!rateUsButton || !SDK::VN_Analytics_Manager::Instance()->HasRateUs(level + 1)) {
        return;
    }
    Debug::Log("Has rate us");
    engine::Ref<::Core::UISystem::VN_UI_RateUsButton> button = rateUsButton;
    // The action may run several screens later, so it holds its own reference and tests the button
    // and its parent again then.
    _endScreenProcessor.AddRateUs([button] {
        if (button && button->gameObject()->parent()) {
            button->gameObject()->parent()->SetActive(true);
        }
    });
}

void VN_UI_EndLevelScreenController::LoadNextLevel() {
    ::Core::Events::LevelEvents::VN_Events_Level_LoadCurrentProgressionEvent::Send();
}

}  // namespace BaseProject::UI::EndScreensManagement
