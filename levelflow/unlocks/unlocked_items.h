#pragma once
// Which items the player owns before playing a level: those whose run of levels ended before it
// and those granted at an earlier level, in the order they were unlocked (table order among
// those of one level). Follows from the progression alone, so nothing more is saved.

#include <string>
#include <vector>

#include "levelflow/unlocks/unlock_tables.h"

namespace BaseProject::UnlockScreenSystem {

// The unlock pictures (item names) of the items unlocked by the wins of levels 0 to
// levelIndex - 1.
std::vector<std::string> UnlockedItemsBefore(
    const VN_UnlockScreenSystem_UnlockItemsDataHolder& earned,
    const VN_UnlockScreenSystem_UnlocksWithoutLoadingData& granted, int levelIndex);
// The same from the current level funnel.
std::vector<std::string> UnlockedItemsBefore(int levelIndex);

}  // namespace BaseProject::UnlockScreenSystem
