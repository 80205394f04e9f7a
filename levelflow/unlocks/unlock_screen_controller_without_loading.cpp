/*
 * Presents the items granted at one level, one per showing. GetUnlocks filters the current
 * funnel's table by level, and ShowEndScreen picks from that list by _currentUnlock, then advances
 * it. Both _level and _currentUnlock must therefore be set before the first showing, and the
 * counter must not be reset between showings of the same level.
 */
#include "levelflow/unlocks/unlock_screen_controller_without_loading.h"

#include <algorithm>
#include <string>

#include "levelflow/unlocks/unlock_items_screen.h"
#include "platform/debug.h"
#include "sdk/abtest/level_funnel_manager.h"

namespace BaseProject::UnlockScreenSystem {

// Scans the whole table, since several entries may share a level. The result holds copies, and is
// empty when nothing is granted there.
std::vector<VN_UnlockScreenSystem_UnlockScreenData>
VN_UnlockScreenSystem_UnlockScreenControllerWithoutLoading::GetUnlocks(int level) {
    std::vector<VN_UnlockScreenSystem_UnlockScreenData> unlocks;
    const auto& table =
        ABTest::VN_ABTest_LevelFunnelManager::GetCurrentLevelFunnel().unlocksWithoutLoadingData;
    for (const VN_UnlockScreenSystem_UnlockData& entry : table->unlocksData) {
        if (entry.unlockLevel == level) {
            unlocks.push_back(entry.unlockScreenData);
        }
    }
    return unlocks;
}

void VN_UnlockScreenSystem_UnlockScreenControllerWithoutLoading::ShowEndScreen() {
    std::vector<VN_UnlockScreenSystem_UnlockScreenData> unlocks = GetUnlocks(_level);
    // This return also protects the index below: with an empty list, size minus 1 would be -1.
    if (unlocks.empty()) {
        Debug::LogError("Trying to show unlock screen but there is no unlock in level " +
                        std::to_string(_level));
        return;
    }
    // Past the last (queued more often than the level has items) the last one shows again.
    int index = std::min<int>(_currentUnlock, static_cast<int>(unlocks.size()) - 1);
    // With two items, showings at 0 and 1 present each in turn; a third has _currentUnlock 2,
    // which is cut to 1.
    const VN_UnlockScreenSystem_UnlockScreenData& unlock = unlocks[static_cast<std::size_t>(index)];
    if (unlockItemsScreen) {
        unlockItemsScreen->Present(pictures ? pictures(unlock.unlockSprite) : nullptr,
                                   unlock.unlockText);
    }
    ++_currentUnlock;
}

void VN_UnlockScreenSystem_UnlockScreenControllerWithoutLoading::ConnectEndAction(
    UI::EndScreensManagement::VN_UI_EndAction action) {
    if (unlockItemsScreen) {
        unlockItemsScreen->ConnectEndAction(std::move(action.call));
    }
}

}  // namespace BaseProject::UnlockScreenSystem
