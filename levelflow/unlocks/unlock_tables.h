#pragma once
// What the unlock screens hand out after a won level: items earned over a run of levels (a bar
// fills on the end screen) and items granted outright at one level. Read-only; reached
// through the current level funnel. Pictures are named icons, drawn by code.

#include <string>
#include <vector>

#include "platform/resources.h"

namespace BaseProject::UnlockScreenSystem {

struct VN_UnlockScreenSystem_UnlockScreenData {
    // The icon the unlock screen shows.
    std::string unlockSprite;
    std::string unlockText = "NEW ITEM UNLOCKED!";
};

// One item earned over `howManyLevels` levels from level index `from`.
struct VN_UnlockScreenSystem_UnlockScreenWithLoadingData {
    // The icon in the progress bar's fill while the item is being earned.
    std::string fillSprite;
    VN_UnlockScreenSystem_UnlockScreenData unlockScreenData;
    int from = 0;
    // At least 1 once read.
    int howManyLevels = 1;

    // The share of the run done at level `index`, in whole percent rounded up: 0 before the
    // run, 100 after it.
    int GetCurrentPercent(int index) const;
};

class VN_UnlockScreenSystem_UnlockItemsDataHolder {
  public:
    std::vector<VN_UnlockScreenSystem_UnlockScreenWithLoadingData> unlockItemsData;
};

// One item granted outright at level index `unlockLevel`.
struct VN_UnlockScreenSystem_UnlockData {
    int unlockLevel = 0;
    VN_UnlockScreenSystem_UnlockScreenData unlockScreenData;
};

class VN_UnlockScreenSystem_UnlocksWithoutLoadingData {
  public:
    std::vector<VN_UnlockScreenSystem_UnlockData> unlocksData;
};

// "unlockText" may be left out (the default text). A run of fewer than 1 level is refused.
void ReadAsset(const engine::AssetReader& reader, VN_UnlockScreenSystem_UnlockScreenData& out);
void ReadAsset(const engine::AssetReader& reader,
               VN_UnlockScreenSystem_UnlockScreenWithLoadingData& out);
void ReadAsset(const engine::AssetReader& reader, VN_UnlockScreenSystem_UnlockItemsDataHolder& out);
void ReadAsset(const engine::AssetReader& reader, VN_UnlockScreenSystem_UnlockData& out);
void ReadAsset(const engine::AssetReader& reader,
               VN_UnlockScreenSystem_UnlocksWithoutLoadingData& out);

}  // namespace BaseProject::UnlockScreenSystem
