#pragma once
// The states a level opens in. The regular one shows the start screen and starts playing when
// the tap-to-start button is pressed; the VIP one shows the VIP start screen, ignores that
// button and starts the VIP level when the screen reports it accepted.

#include <string_view>

#include "levelflow/states/game_state.h"

namespace Morvane::GameProcessManagement {

class GameStartState : public GameState {
  public:
    static constexpr std::string_view kStateName = "GameStartState";

    // Reads the analytics record, places the level in its day, allows guides.
    void InitState() override;
    void OnEnter() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

    virtual void OnTap();
    virtual void SetNextState();
    virtual void SetStartScreen();
};

class VipLevelGameStartState : public GameStartState {
  public:
    static constexpr std::string_view kStateName = "VipLevelGameStartState";

    void OnEnter() override;
    void SetStartScreen() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    // The tap-to-start button does not start a VIP level.
    void OnTap() override {}
    // Records the main progression as a played VIP level and the VIP core one level further,
    // together, then plays.
    void OnVipLevelExcepted();
};

}  // namespace Morvane::GameProcessManagement
