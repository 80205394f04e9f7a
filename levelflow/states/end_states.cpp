#include "levelflow/states/end_states.h"

#include "economy/coin_manager.h"
#include "foundation/events/coin_events.h"
#include "foundation/events/progression_events.h"
#include "foundation/events/ui_events.h"
#include "levelflow/end_screens/end_level_screen_controller.h"
#include "sdk/analytics/analytics_data_saver.h"
#include "sdk/analytics/analytics_manager.h"

namespace Morvane::GameProcessManagement {

using ::Core::Events::UIEvents::VN_Events_UI_SetScreenEvent;
using ::Core::UISystem::ScreenCode;

void GameWinState::OnEnter() {
    ::Core::Events::VN_Events_Coin_AddCoinEvent::Send(kWinCoins, false);
    // Unbanked until the win screen's choice, but kept with the progression step below (the
    // host saves the win as one group): a game killed on the win screen pays it at its start.
    ::Core::VN_Coinsystem_CoinManager::Instance()->KeepPendingForRestart();
    ::BaseProject::UI::EndScreensManagement::VN_UI_EndLevelScreenController::SetGameEndStarNumber(
        100);
    VN_Events_UI_SetScreenEvent::Send(ScreenCode::LevelEndWin);
    ::Core::Events::ProgressionEvents::VN_Events_Progression_ProgressionEvent::Send();
    SendLevelUpEvent();
}

void GameWinState::SendLevelUpEvent() {
    ::BaseProject::SDK::VN_Analytics_Manager::Instance()->LevelUp(
        ::BaseProject::SDK::VN_Analytics_AnalyticsDataSaver::AnalyticsData()
            .regularMission.missionID +
        1);
}

void VipLevelWinState::OnEnter() {
    VN_Events_UI_SetScreenEvent::Send(ScreenCode::LevelEndWin);
    SendLevelUpEvent();
}

void GameLoseState::OnEnter() {
    VN_Events_UI_SetScreenEvent::Send(ScreenCode::LevelEndFail);
}

}  // namespace Morvane::GameProcessManagement
