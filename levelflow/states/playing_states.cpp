/*
 * Brackets a played level: entering marks the mission started, reports it and shows the gameplay
 * screen; leaving reports the end, marks the mission completed and puts the guides away. The base
 * class fixes this order, and the VIP state swaps in its own analytics events through virtual
 * calls. A quitting listener sets a flag that makes OnExit skip the closing half.
 */
#include "levelflow/states/playing_states.h"

#include "foundation/events/analytics_events.h"
#include "foundation/events/ui_events.h"
#include "foundation/progression/progression_manager.h"
#include "levelflow/vip/vip_level_data_provider.h"
#include "levelflow/vip/vip_level_type_name.h"
#include "platform/engine.h"
#include "sdk/analytics/analytics_data_saver.h"
#include "sdk/analytics/analytics_manager.h"
#include "ui/guides/guide_with_type_ui.h"

namespace Morvane::GameProcessManagement {

using ::BaseProject::SDK::DesignEventType;
using ::BaseProject::SDK::VN_Analytics_AnalyticsDataSaver;
using ::BaseProject::SDK::VN_Analytics_Manager;
using ::BaseProject::VipLevels::VN_VipLevels_VipLevelDataProvider;
using ::Core::Guides::VN_Guide_GuideWithTypeUI;

void GamePlayingState::OnEnter() {
    // Entering twice would otherwise overwrite the old listener's number and leave it registered
    // for good.
    StopListeningForQuit();
    // The listener holds a bare `this`, so it must be removed before the state is freed; OnExit
    // and OnDestroy both see to that.
    _quitListener = engine().AddQuittingListener([this] { AppIsQuitting(); });
    isQuitting = false;
    StartGame();
}

void GamePlayingState::StartGame() {
    // Comes before the start event, as OnExit sends the end event before OnLevelCompleted: both
    // events read the mission's id while it is marked as started.
    VN_Analytics_AnalyticsDataSaver::OnLevelStarted();
    SendStartLevelAnalyticsEvent();
    SetPlayingScreen();
}

void GamePlayingState::SetPlayingScreen() {
    ::Core::Events::UIEvents::VN_Events_UI_SetScreenEvent::Send(
        ::Core::UISystem::ScreenCode::GamePlay);
}

void GamePlayingState::SendStartLevelAnalyticsEvent() {
    VN_Analytics_Manager::Instance()->StartLevel(
        VN_Analytics_AnalyticsDataSaver::AnalyticsData().regularMission.missionID);
}

// Also runs while the level's scenes unload, so the managers are asked for only if they are
// still there: reading Instance() then would make a bare one in a dying scene.
void GamePlayingState::SendEndLevelAnalyticsEvent() {
    if (VN_Analytics_Manager::IsNull()) {
        return;
    }
    VN_Analytics_Manager::Instance()->EndLevel(
        VN_Analytics_AnalyticsDataSaver::AnalyticsData().regularMission.missionID);
}

void GamePlayingState::OnExit() {
    StopListeningForQuit();
    // Quitting in mid-level is not an end: no end event goes out and the mission is not marked
    // completed.
    if (isQuitting) {
        return;
    }
    SendEndLevelAnalyticsEvent();
    VN_Analytics_AnalyticsDataSaver::OnLevelCompleted();
    // Guides stay off until the next start state's InitState allows them again.
    VN_Guide_GuideWithTypeUI::CanShowGuide = false;
    if (!VN_Guide_GuideWithTypeUI::IsNull()) {
        VN_Guide_GuideWithTypeUI::Instance()->Reset();
    }
}

void GamePlayingState::OnDestroy() {
    StopListeningForQuit();
}

void GamePlayingState::StopListeningForQuit() {
    // 0 means no listener is held, so a second call, such as OnDestroy after OnExit, does nothing.
    if (_quitListener != 0) {
        engine().RemoveQuittingListener(_quitListener);
        _quitListener = 0;
    }
}

void VipLevelPlayingState::OnEnter() {
    // The base calls StartGame, which reaches the VIP start event through the override below.
    GamePlayingState::OnEnter();
    VN_VipLevels_VipLevelDataProvider::Instance()->AddPlayedVipLevel(
        ::Core::VN_ProgressionSystem_ProgressionManager::Instance()->MainProgression());
}

void VipLevelPlayingState::SendStartLevelAnalyticsEvent() {
    ::Core::Events::VN_Events_Analytics_SetDesignEvent::Send(
        DesignEventType::VipLevelStarted,
        ::BaseProject::VipLevels::VipLevelTypeName(
            VN_VipLevels_VipLevelDataProvider::Instance()->CurrentVipLevelType()),
        static_cast<float>(VN_Analytics_AnalyticsDataSaver::AnalyticsData().vipMission.missionID));
}

void VipLevelPlayingState::SendEndLevelAnalyticsEvent() {
    // Guards the provider rather than the analytics manager, since the level type is read from it.
    if (VN_VipLevels_VipLevelDataProvider::IsNull()) {
        return;
    }
    ::Core::Events::VN_Events_Analytics_SetDesignEvent::Send(
        DesignEventType::VipLevelCompleted,
        ::BaseProject::VipLevels::VipLevelTypeName(
            VN_VipLevels_VipLevelDataProvider::Instance()->CurrentVipLevelType()),
        static_cast<float>(VN_Analytics_AnalyticsDataSaver::AnalyticsData().vipMission.missionID));
}

}  // namespace Morvane::GameProcessManagement
