#pragma once
// The states a level ends in. A regular win pays 100 coins (banked with the level's coins when
// the win screen saves them), gives three stars, shows the win screen and takes one progression
// step; a VIP win only shows the win screen. Either lose shows the fail screen.

#include <string_view>

#include "levelflow/states/game_state.h"

namespace Morvane::GameProcessManagement {

class GameWinState : public GameState {
  public:
    static constexpr std::string_view kStateName = "GameWinState";
    static constexpr int kWinCoins = 100;

    void OnEnter() override;
    virtual void SendLevelUpEvent();
};

class VipLevelWinState : public GameWinState {
  public:
    static constexpr std::string_view kStateName = "VipLevelWinState";

    void OnEnter() override;
    void SendLevelUpEvent() override {}
};

class GameLoseState : public GameState {
  public:
    static constexpr std::string_view kStateName = "GameLoseState";

    void OnEnter() override;
};

class VipLoseState : public GameLoseState {
  public:
    static constexpr std::string_view kStateName = "VipLoseState";
};

}  // namespace Morvane::GameProcessManagement
