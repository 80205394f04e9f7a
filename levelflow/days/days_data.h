#pragma once
// How many levels each day has: entry d is day d + 1; days past the end repeat the last entry.
// Read-only; reached through the current level funnel.

#include <vector>

#include "platform/resources.h"

namespace BaseProject::DaySystem {

class VN_DaySystem_DaysData {
  public:
    // Never empty and never below 1 once read: every level falls in some day.
    std::vector<int> NumberOfLevelsInDay;
};

// {"NumberOfLevelsInDay": [3, 4, 5]}; an empty list or an entry below 1 is refused.
void ReadAsset(const engine::AssetReader& reader, VN_DaySystem_DaysData& out);

}  // namespace BaseProject::DaySystem
