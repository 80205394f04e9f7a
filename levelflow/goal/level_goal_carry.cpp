/*
 * Gives access to the engine's single carry, which a reloaded goal control reads again.
 */
#include "levelflow/goal/level_goal_carry.h"

#include "platform/engine.h"

namespace Morvane::LevelGoal {

LevelGoalCarry& LevelGoalCarry::Of(engine::Engine& engine) {
    return engine.Subsystem<LevelGoalCarry>();
}

}  // namespace Morvane::LevelGoal
