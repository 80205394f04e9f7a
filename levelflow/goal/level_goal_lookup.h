#pragma once
// The coin goal of the level being played, from its entry in the current funnel: the entry the
// scene loader picked by the core's own progression (the VIP core's as noted when the VIP level
// was chosen). 0 when the level has no goal.

#include <string>

namespace Morvane::LevelGoal {

int CurrentLevelCoinGoal();
// "LEVEL n" for a regular level (n counts regular levels won, from 1), "VIP LEVEL" for a VIP one.
std::string CurrentLevelLabel();

}  // namespace Morvane::LevelGoal
