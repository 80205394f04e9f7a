/*
 * Opens a level and waits for the player. InitState prepares the saved data, the day and the
 * guides before OnEnter shows the start screen, and only then are listeners added. A regular level
 * goes on to playing from the tap button. A VIP level goes on from the VIP screen's accepted
 * event, after recording itself as played and stepping the requested core.
 */
#include "levelflow/states/start_states.h"

#include "feedback/vibration.h"
#include "foundation/events/ui_events.h"
#include "foundation/progression/progression_helper.h"
#include "foundation/progression/progression_manager.h"
#include "foundation/progression/requested_core.h"
#include "foundation/saves/save_group.h"
#include "levelflow/days/days_data_manager.h"
#include "levelflow/states/behaviour_processor.h"
#include "levelflow/states/playing_states.h"
#include "levelflow/vip/vip_level_data_provider.h"
#include "levelflow/vip/vip_level_type_name.h"
#include "levelflow/vip/vip_start_screen.h"
#include "sdk/analytics/analytics_data_saver.h"
#include "ui/guides/guide_with_type_ui.h"
#include "ui/widgets/level_tap_to_start_button.h"

namespace Morvane::GameProcessManagement {

using ::BaseProject::SDK::VN_Analytics_AnalyticsDataSaver;
using ::BaseProject::UI::VN_UIComponenets_LevelTapToStartButton;
using ::BaseProject::VipLevels::VN_VipLevels_VipLevelDataProvider;
using ::BaseProject::VipLevels::VN_VipLevels_VipStartScreen;
using ::Core::Events::UIEvents::VN_Events_UI_SetScreenEvent;
using ::Core::UISystem::ScreenCode;

void GameStartState::InitState() {
    VN_Analytics_AnalyticsDataSaver::ReadData();
    ::BaseProject::DaySystem::VN_DaySystem_DaysDataManager::Instance()->Init(
        ::BaseProject::ProgressionSystem::VN_ProgressionSystem_ProgressionHelper::
            CurrentCoreProgression());
    ::Core::Guides::VN_Guide_GuideWithTypeUI::CanShowGuide = true;
}

void GameStartState::OnEnter() {
    SetStartScreen();
}

void GameStartState::SubscribeEvents() {
    // OnTap is virtual, so in a VIP level this same listener reaches the empty override and a
    // press does nothing.
    VN_UIComponenets_LevelTapToStartButton::Pressed.AddListener(this, &GameStartState::OnTap);
}

// A normal switch runs this twice, once from the host and once from OnDisable as the object is
// destroyed, so it must stay harmless when the listener is already gone.
void GameStartState::UnsubscribeEvents() {
    VN_UIComponenets_LevelTapToStartButton::Pressed.RemoveListener(this, &GameStartState::OnTap);
}

void GameStartState::OnTap() {
    Vibration::Instance()->Selection();
    SetNextState();
}

void GameStartState::SetNextState() {
    if (auto* host = BehaviourProcessor()) {
        // Delay 0 ends this state inside the call and hands its object to Destroy, so no code
        // after it should use the state.
        host->SetBehaviour<GamePlayingState>(0);
    }
}

void GameStartState::SetStartScreen() {
    VN_Events_UI_SetScreenEvent::Send(ScreenCode::Start);
}

void VipLevelGameStartState::OnEnter() {
    SetStartScreen();
    VN_Analytics_AnalyticsDataSaver::VipOptionalLevelName =
        ::BaseProject::VipLevels::VipLevelTypeName(
            VN_VipLevels_VipLevelDataProvider::Instance()->CurrentVipLevelType());
}

void VipLevelGameStartState::SetStartScreen() {
    VN_Events_UI_SetScreenEvent::Send(ScreenCode::VipStartScreen);
    // With nobody listening, the level type is not even looked up.
    if (!VN_VipLevels_VipStartScreen::SetWinScreenType.empty()) {
        VN_VipLevels_VipStartScreen::SetWinScreenType.Invoke(
            VN_VipLevels_VipLevelDataProvider::Instance()->CurrentVipLevelType());
    }
}

void VipLevelGameStartState::SubscribeEvents() {
    // Adding and removing both go through the base, so the two lists of listeners stay matched.
    GameStartState::SubscribeEvents();
    VN_VipLevels_VipStartScreen::VipLevelAccepted.AddListener(
        this, &VipLevelGameStartState::OnVipLevelExcepted);
}

void VipLevelGameStartState::UnsubscribeEvents() {
    GameStartState::UnsubscribeEvents();
    VN_VipLevels_VipStartScreen::VipLevelAccepted.RemoveListener(
        this, &VipLevelGameStartState::OnVipLevelExcepted);
}

void VipLevelGameStartState::OnVipLevelExcepted() {
    // The played record, the VIP core's step and the VIP mission's start land together.
    ::Core::SaveGroup together;
    auto* progression = ::Core::VN_ProgressionSystem_ProgressionManager::Instance();
    // Takes the main progression as it stands before the core's step below, so the record names
    // the level from which the VIP one was entered.
    VN_VipLevels_VipLevelDataProvider::Instance()->AddPlayedVipLevel(
        progression->MainProgression());
    progression->MakeProgressionForCore(::Core::VN_ProgressionSystem_RequestedCore::Name());
    if (auto* host = BehaviourProcessor()) {
        // Runs while the save group is still open: the playing state's OnEnter, with its
        // OnLevelStarted, happens inside this call. A delayed switch would leave the mission's
        // start out of the group.
        host->SetBehaviour<VipLevelPlayingState>(0);
    }
}

}  // namespace Morvane::GameProcessManagement
