/*
 * Each control asks the state host for the win or lose state and does nothing when no host exists.
 */
#include "levelflow/dev/development_level_controls.h"

#include "levelflow/states/game_state_manager.h"

namespace Morvane::LevelGoal {

using Host = ::Morvane::GameProcessManagement::GameStateManager;

void DevelopmentLevelControls::Win() {
    if (!Host::IsNull()) {
        Host::Instance()->SetWinState();
    }
}

void DevelopmentLevelControls::Lose() {
    if (!Host::IsNull()) {
        Host::Instance()->SetLoseState();
    }
}

}  // namespace Morvane::LevelGoal
