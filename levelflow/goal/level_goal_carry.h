#pragma once
// The coins the level being played has earned towards its goal, kept with the engine for the
// whole run: leaving for the store reloads the level's scenes (and its goal control), and the
// player comes back to the level as far along as they left it. A quit still starts the level
// from nothing.

#include <string>

namespace engine {
class Engine;
}

namespace Morvane::LevelGoal {

struct LevelGoalCarry {
    explicit LevelGoalCarry(engine::Engine&) {}
    std::string level;  // CurrentLevelKey() of the level the coins were earned in
    int earned = 0;

    static LevelGoalCarry& Of(engine::Engine& engine);
};

}  // namespace Morvane::LevelGoal
