#pragma once
// How many whole days the first `levelsWon` levels make under a days table (the last entry
// repeating), for reports; the days manager's cache is left alone.

#include <vector>

namespace BaseProject::DaySystem {

int DaysCompleted(const std::vector<int>& numberOfLevelsInDay, int levelsWon);

}  // namespace BaseProject::DaySystem
