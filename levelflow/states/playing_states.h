#pragma once
// The states of a level being played: they bracket it for analytics (start on enter, end on
// exit, unless the application is quitting) and show the gameplay screen.

#include <string_view>

#include "levelflow/states/game_state.h"

namespace Morvane::GameProcessManagement {

class GamePlayingState : public GameState {
  public:
    static constexpr std::string_view kStateName = "GamePlayingState";

    bool isQuitting = false;

    void OnEnter() override;
    void OnExit() override;
    // Drops the quitting listener if OnExit never came (the object destroyed from outside).
    void OnDestroy() override;

    virtual void StartGame();
    virtual void SetPlayingScreen();
    virtual void SendStartLevelAnalyticsEvent();
    virtual void SendEndLevelAnalyticsEvent();
    void AppIsQuitting() { isQuitting = true; }

  private:
    void StopListeningForQuit();

    int _quitListener = 0;
};

class VipLevelPlayingState : public GamePlayingState {
  public:
    static constexpr std::string_view kStateName = "VipLevelPlayingState";

    void OnEnter() override;
    void SendStartLevelAnalyticsEvent() override;
    void SendEndLevelAnalyticsEvent() override;
};

}  // namespace Morvane::GameProcessManagement
