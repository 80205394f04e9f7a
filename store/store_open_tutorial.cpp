/*
 * Decides whether a level should lead to an offer of the store and remembers the offers already
 * made. A level is first turned into its position in the loaded list, and completion is saved
 * under that position. ShouldOpenStore only reads, so the offer repeats until
 * SetTutorialCompleteIfHas is called.
 */
#include "store/store_open_tutorial.h"

#include "foundation/saves/records/store_open_save_data.h"
#include "foundation/saves/user_data_controller.h"
#include "platform/engine.h"

namespace Morvane::Tavrin::Store::Tutorial {

void ReadAsset(const engine::AssetReader& reader, StoreOpenTutorialData& out) {
    for (const engine::AssetReader& level : reader.Array("levelsToOpenStoreAfter")) {
        out.levelsToOpenStoreAfter.push_back(level.AsInt());
    }
}

void StoreOpenerAtLevel::SetUpInstance() {
    if (!storeOpenTutorialData) {
        storeOpenTutorialData = engine().resources().TryLoad<StoreOpenTutorialData>(
            StoreOpenTutorialData::kResourceName);
    }
}

// With levels [2, 5], level 5 gives 1 and level 3 gives -1. Without loaded data every level gives
// -1, so nothing is offered.
int StoreOpenerAtLevel::PositionOf(int level) const {
    if (!storeOpenTutorialData) {
        return -1;
    }
    const auto& levels = storeOpenTutorialData->levelsToOpenStoreAfter;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] == level) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool StoreOpenerAtLevel::ShouldOpenStore(int level) const {
    int position = PositionOf(level);
    return position >= 0 && !IsTutorialComplete(position);
}

bool StoreOpenerAtLevel::SetTutorialCompleteIfHas(int level) const {
    int position = PositionOf(level);
    if (position < 0) {
        return false;
    }
    auto record = ::Core::VN_DataControl_UserDataController::ReadData<StoreOpenSaveData>("");
    // The key is the position, not the level: changing [2, 5] to [1, 2, 5] would pass level 5's
    // saved flag to level 2.
    record.isTutorialAtIndexCompleted[position] = true;
    ::Core::VN_DataControl_UserDataController::SaveData(record, "");
    return true;
}

bool StoreOpenerAtLevel::IsTutorialComplete(int index) const {
    auto record = ::Core::VN_DataControl_UserDataController::ReadData<StoreOpenSaveData>("");
    // A position with no entry counts as not done.
    const bool* done = record.isTutorialAtIndexCompleted.Find(index);
    return done && *done;
}

}  // namespace Morvane::Tavrin::Store::Tutorial
