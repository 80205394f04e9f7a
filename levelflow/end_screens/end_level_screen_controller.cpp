#include "levelflow/end_screens/end_level_screen_controller.h"

#include "economy/coin_manager.h"
#include "foundation/events/level_events.h"
#include "foundation/progression/progression_helper.h"
#include "levelflow/days/days_data_manager.h"
#include "levelflow/end_screens/end_level_win_screen.h"
#include "platform/debug.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "sdk/analytics/analytics_manager.h"
#include "ui/level_context.h"
#include "ui/widgets/rate_us_button.h"

namespace BaseProject::UI::EndScreensManagement {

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
    _endScreenProcessor.EndScreensDone.AddListener(&LoadNextLevel, this);
    QueueWinScreen();
    if (!::Core::UISystem::IsVipLevelPlaying()) {
        QueueDayScreen(level);
    }
    AttachRateUs(level);
    _endScreenProcessor.currentIndex = -1;
    _endScreenProcessor.ShowNext();
}

void VN_UI_EndLevelScreenController::QueueWinScreen() {
    if (!endLevelWinScreen) {
        return;
    }
    StarsUiData stars;
    stars.NumberOfStars = NumberOfStars;
    endLevelWinScreen->Init(stars, ::Core::VN_Coinsystem_CoinManager::Instance()->coinsInCache);
    NumberOfStars = 3;
    _endScreenProcessor.AddEndScreen(EndScreenType::GameEndScreen, endLevelWinScreen.get());
}

void VN_UI_EndLevelScreenController::QueueDayScreen(int level) {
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
