/*
 * Computes how much of an item's run is done and fills the unlock tables from asset data. The
 * readers nest: an entry reads its own fields and passes its inner object to the reader of the
 * screen data. GetCurrentPercent relies on the check made while reading, as it divides by
 * howManyLevels.
 */
#include "levelflow/unlocks/unlock_tables.h"

namespace BaseProject::UnlockScreenSystem {

// With from 3 and howManyLevels 3, indices 3, 4, 5 and 6 give 0, 34, 67 and 100. Both ends of the
// run pass through the formula and come out as exactly 0 and 100.
int VN_UnlockScreenSystem_UnlockScreenWithLoadingData::GetCurrentPercent(int index) const {
    if (index < from) {
        return 0;
    }
    if (index > from + howManyLevels) {
        return 100;
    }
    // Whole numbers throughout: in floats 7 of 10 levels times 100 rounds up to 71.
    long long done = static_cast<long long>(index - from) * 100;
    // Adding howManyLevels - 1 before the division rounds up: 1 of 3 is (100 + 2) / 3 = 34, while
    // 3 of 3 is 302 / 3 = 100.
    return static_cast<int>((done + howManyLevels - 1) / howManyLevels);
}

void ReadAsset(const engine::AssetReader& reader, VN_UnlockScreenSystem_UnlockScreenData& out) {
    out.unlockSprite = reader.String("unlockSprite");
    // The fallback is the value already in out, so the default text holds only for an object that
    // has not been given another.
    out.unlockText = reader.StringOr("unlockText", out.unlockText);
}

void ReadAsset(const engine::AssetReader& reader,
               VN_UnlockScreenSystem_UnlockScreenWithLoadingData& out) {
    out.fillSprite = reader.String("fillSprite");
    ReadAsset(reader.Object("unlockScreenData"), out.unlockScreenData);
    out.from = reader.Int("from");
    out.howManyLevels = reader.Int("howManyLevels");
    // A run of 0 would make GetCurrentPercent divide by zero.
    if (out.howManyLevels < 1) {
        reader.Fail("howManyLevels", "an item is earned over at least 1 level");
    }
}

void ReadAsset(const engine::AssetReader& reader,
               VN_UnlockScreenSystem_UnlockItemsDataHolder& out) {
    out.unlockItemsData =
        reader.ReadList<VN_UnlockScreenSystem_UnlockScreenWithLoadingData>("unlockItemsData");
}

void ReadAsset(const engine::AssetReader& reader, VN_UnlockScreenSystem_UnlockData& out) {
    out.unlockLevel = reader.Int("unlockLevel");
    ReadAsset(reader.Object("unlockScreenData"), out.unlockScreenData);
}

void ReadAsset(const engine::AssetReader& reader,
               VN_UnlockScreenSystem_UnlocksWithoutLoadingData& out) {
    out.unlocksData = reader.ReadList<VN_UnlockScreenSystem_UnlockData>("unlocksData");
}

}  // namespace BaseProject::UnlockScreenSystem
