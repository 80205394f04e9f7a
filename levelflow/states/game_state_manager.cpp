/*
 * Turns level requests into state switches, choosing the VIP or regular variant at the moment of
 * each switch. Start opens the first state; win and lose requests come from outside callers or the
 * development overlay and pass one gate, AcceptsLevelEnd. The start state moves on to playing by
 * itself, through the host it was given.
 */
#include "levelflow/states/game_state_manager.h"

#include "foundation/saves/save_group.h"
#include "levelflow/states/end_states.h"
#include "levelflow/states/playing_states.h"
#include "levelflow/states/start_states.h"
#include "levelflow/vip/vip_level_data_provider.h"
#include "platform/log.h"
#include "sdk/analytics/analytics_data_saver.h"
#include "ui/dev/development_overlay.h"

namespace Morvane::GameProcessManagement {

namespace {
bool VipLevel() {
    return ::BaseProject::VipLevels::VN_VipLevels_VipLevelDataProvider::IsVipLevelPlaying();
}
}  // namespace

void GameStateManager::Awake() {
    ::BaseProject::SDK::VN_Analytics_AnalyticsDataSaver::ReadData();
    // The last host to wake holds the slot.
    _instance = engine::Ref<GameStateManager>(this);
}

void GameStateManager::Start() {
    SetStartState();
}

void GameStateManager::SetStartState() {
    if (VipLevel()) {
        SetBehaviour<VipLevelGameStartState>(0);
    } else {
        SetBehaviour<GameStartState>(0);
    }
}

void GameStateManager::SetWinState() {
    if (!AcceptsLevelEnd("win")) {
        return;
    }
    // The mission ended and the progression step (two records of its own) land together, so a
    // crash cannot leave the level counted as done but not passed.
    ::Core::SaveGroup together;
    // Delay 0 keeps the whole switch inside this call, while the save group lives: the playing
    // state's OnExit runs first, then the win state's OnEnter. With a real delay OnEnter would run
    // after the group had ended.
    if (VipLevel()) {
        SetBehaviour<VipLevelWinState>(0);
    } else {
        SetBehaviour<GameWinState>(0);
    }
}

void GameStateManager::SetLoseState() {
    if (!AcceptsLevelEnd("lose")) {
        return;
    }
    // A lost level also leaves through the playing state's OnExit, so its end event and
    // OnLevelCompleted run here too.
    if (VipLevel()) {
        SetBehaviour<VipLoseState>(0);
    } else {
        SetBehaviour<GameLoseState>(0);
    }
}

void GameStateManager::SubscribeEvents() {
    ::Core::UISystem::DevelopmentOverlay::WinRequested.AddListener(this,
                                                                   &GameStateManager::SetWinState);
    ::Core::UISystem::DevelopmentOverlay::LoseRequested.AddListener(
        this, &GameStateManager::SetLoseState);
}

void GameStateManager::UnsubscribeEvents() {
    ::Core::UISystem::DevelopmentOverlay::WinRequested.RemoveListener(
        this, &GameStateManager::SetWinState);
    ::Core::UISystem::DevelopmentOverlay::LoseRequested.RemoveListener(
        this, &GameStateManager::SetLoseState);
}

bool GameStateManager::IsPlaying() const {
    // The VIP playing state derives from GamePlayingState and passes as well; with no live state
    // the cast of nullptr gives nullptr, so the answer is false.
    return dynamic_cast<const GamePlayingState*>(CurrentBehaviour()) != nullptr;
}

bool GameStateManager::AcceptsLevelEnd(std::string_view request) const {
    if (IsPlaying()) {
        return true;
    }
    engine::log::Warning("LEVELFLOW: [GameStateManager] " + std::string(request) +
                         " ignored: no level is being played");
    return false;
}

}  // namespace Morvane::GameProcessManagement
