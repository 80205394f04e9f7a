#pragma once
// The base of the game's level states: nothing happens on init, enter or exit unless a state
// says so.

#include "levelflow/states/behaviour_process.h"

namespace Morvane::GameProcessManagement {

class GameState : public ::Core::StateSystem::VN_StateSystem_BehaviourProcess {
  public:
    void InitState() override {}
    void OnEnter() override {}
    void OnExit() override {}
};

}  // namespace Morvane::GameProcessManagement
