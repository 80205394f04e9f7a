/*
 * Derives the owned items from the two unlock tables and a level index. Both tables are flattened
 * into one list of unlock levels, sorted by level, and then cut off at the given index. Nothing is
 * cached, so the result follows the tables passed in.
 */
#include "levelflow/unlocks/unlocked_items.h"

#include <algorithm>

#include "sdk/abtest/level_funnel_manager.h"

namespace BaseProject::UnlockScreenSystem {

namespace {

struct Unlock {
    int level;  // the level whose win unlocks it
    int order;  // its place in the tables
    std::string name;
};

}  // namespace

// An item from 3 over 3 levels unlocks with the win of level 5, so it is listed for levelIndex 6
// but not for 5. A name that occurs twice in the tables is returned twice.
std::vector<std::string> UnlockedItemsBefore(
    const VN_UnlockScreenSystem_UnlockItemsDataHolder& earned,
    const VN_UnlockScreenSystem_UnlocksWithoutLoadingData& granted, int levelIndex) {
    std::vector<Unlock> unlocks;
    int order = 0;
    for (const auto& item : earned.unlockItemsData) {
        // Full with the win of the run's last level.
        unlocks.push_back(
            {item.from + item.howManyLevels - 1, order++, item.unlockScreenData.unlockSprite});
    }
    for (const auto& entry : granted.unlocksData) {
        unlocks.push_back({entry.unlockLevel, order++, entry.unlockScreenData.unlockSprite});
    }
    // The sort must be stable: only levels are compared, so items of one level keep the order they
    // were added in, earned before granted.
    std::stable_sort(unlocks.begin(), unlocks.end(),
                     [](const Unlock& a, const Unlock& b) { return a.level < b.level; });
    std::vector<std::string> names;
    for (const Unlock& unlock : unlocks) {
        if (unlock.level < levelIndex) {
            names.push_back(unlock.name);
        }
    }
    return names;
}

// Both tables are dereferenced unchecked, so the current funnel must hold them.
std::vector<std::string> UnlockedItemsBefore(int levelIndex) {
    const auto& funnel = ABTest::VN_ABTest_LevelFunnelManager::GetCurrentLevelFunnel();
    return UnlockedItemsBefore(*funnel.unlockItemsDataHolder, *funnel.unlocksWithoutLoadingData,
                               levelIndex);
}

}  // namespace BaseProject::UnlockScreenSystem
