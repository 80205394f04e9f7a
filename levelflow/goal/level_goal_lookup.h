#pragma once
// The coin goal of the level being played, from its entry in the current funnel: the entry the
// scene loader picked by the core's own progression (the VIP core's as noted when the VIP level
// was chosen). 0 when the level has no goal.

#include <string>

namespace Core {
class VN_SceneManagement_CoreScenesDataContainer;
}

namespace Morvane::LevelGoal {

int CurrentLevelCoinGoal();
// The goal of a core's level at `progression`: its entry's while the table lasts; past it, with
// an authored growth, the last goal grown once per level beyond (up to the largest sum of
// money), else the entry the progression wraps to.
int CoinGoalAt(const ::Core::VN_SceneManagement_CoreScenesDataContainer& table, int progression);
// "LEVEL n" for a regular level (n counts regular levels won, from 1), "VIP LEVEL" for a VIP one.
std::string CurrentLevelLabel();
// Tells the level being played from every other: a regular level by its number, a VIP level by
// the VIP core's progression.
std::string CurrentLevelKey();

}  // namespace Morvane::LevelGoal
