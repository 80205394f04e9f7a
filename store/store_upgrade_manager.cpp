/*
 * Turns the saved level of each line into the next thing to buy, and switches the game to the
 * store's core and back. A level is the index of the last item bought, so level + 1 addresses the
 * next one both when saving a purchase and when pricing it. CanBuySomething asks NextPrice for
 * line after line and compares the result with the player's coins. Only the relation asset is
 * cached; levels come from the save record each time.
 */
#include "store/store_upgrade_manager.h"

#include "economy/coin_manager.h"
#include "foundation/events/level_events.h"
#include "foundation/saves/records/store_save_data.h"
#include "foundation/saves/user_data_controller.h"
#include "foundation/scene_management/loader_data_preparer.h"
#include "foundation/scene_management/scene_loader.h"
#include "platform/debug.h"
#include "platform/engine.h"
#include "store/store_events.h"

namespace BaseProject::StoreSystem {

namespace {

using Levels = VN_StoreSystem_UpgradeSaveData;

Levels ReadLevels() {
    return ::Core::VN_DataControl_UserDataController::ReadData<Levels>("");
}

}  // namespace

void VN_StoreSystem_StoreUpgradeManager::SetUpInstance() {
    // Called for its loading effect too. The missing asset is reported here, while CanBuySomething
    // just answers false.
    if (!Relations()) {
        Debug::LogError(std::string("STORE: [") +
                        VN_StoreSystem_StoreUpgradeRelationHolder::kResourceName +
                        "] no such asset: the store sells nothing");
    }
}

const VN_StoreSystem_StoreUpgradeRelationHolder* VN_StoreSystem_StoreUpgradeManager::Relations()
    const {
    if (!storeUpgradeRelationHolder) {
        // Lets const queries fill the pointer on first use. A failed load leaves it null, so the
        // next call tries again.
        auto* self = const_cast<VN_StoreSystem_StoreUpgradeManager*>(this);
        self->storeUpgradeRelationHolder =
            engine::Engine::Current()
                .resources()
                .TryLoad<VN_StoreSystem_StoreUpgradeRelationHolder>(
                    VN_StoreSystem_StoreUpgradeRelationHolder::kResourceName);
    }
    return storeUpgradeRelationHolder;
}

void VN_StoreSystem_StoreUpgradeManager::LogEmptyLine(
    const VN_StoreSystem_StoreUpgradeType* upgradeType) {
    Debug::LogWarning("STORE: [" + (upgradeType ? upgradeType->ID() : std::string("none")) +
                      "] the line has no items: read as complete");
}

void VN_StoreSystem_StoreUpgradeManager::Upgrade(
    const VN_StoreSystem_StoreUpgradeType* storeUpgradeType) {
    if (!storeUpgradeType) {
        Debug::LogError("STORE: [none] a purchase names no line");
        return;
    }
    Levels levels = ReadLevels();
    // GetUpgradeLevel gives -1 for a missing entry, so the first purchase saves 0, the first
    // item's index; a saved 2 becomes 3.
    levels.upgradeLevels[storeUpgradeType->ID()] = GetUpgradeLevel(storeUpgradeType) + 1;
    ::Core::VN_DataControl_UserDataController::SaveData(levels, "");
    // Must follow the save: listeners that query the level read the record, and would otherwise
    // get the old one.
    StoreEvents::Upgraded.Invoke(storeUpgradeType);
}

int VN_StoreSystem_StoreUpgradeManager::GetUpgradeLevel(
    const VN_StoreSystem_StoreUpgradeType* storeUpgradeType) const {
    if (!storeUpgradeType) {
        return -1;
    }
    Levels levels = ReadLevels();
    const std::int32_t* saved = levels.upgradeLevels.Find(storeUpgradeType->ID());
    if (!saved) {
        return -1;
    }
    // Left at -5, the next index would be -4, which the typed holder answers with the full
    // metadata, making the line look complete.
    if (*saved < -1) {
        Debug::LogWarning("STORE: [" + storeUpgradeType->ID() + "] saved level " +
                          std::to_string(*saved) + " read as -1");
        return -1;
    }
    return *saved;
}

std::int32_t VN_StoreSystem_StoreUpgradeManager::NextPrice(
    const VN_StoreSystem_StoreUpgradeRelation& relation) const {
    const VN_StoreSystem_StoreUpgradeDataHolder* holder =
        relation.storeUpgradeDataHolderWithUpgradeItemData.get();
    // The virtual call serves any item kind. In a line of three items, level -1 prices item 0,
    // while level 2 asks for index 3 and gets the full price.
    std::unique_ptr<VN_StoreSystem_UpgradeItemMetadata> next =
        holder ? holder->GetMetadaAtIndex(GetUpgradeLevel(relation.storeUpgradeType.get()) + 1)
               : nullptr;
    // Reached when the relation has no holder or only the base one. A typed holder with an empty
    // list answers with the full metadata instead.
    if (!next) {
        Debug::LogWarning(
            "STORE: [" +
            (relation.storeUpgradeType ? relation.storeUpgradeType->ID() : std::string("none")) +
            "] the line's data holds no items: read as complete");
        return VN_StoreSystem_UpgradeItemMetadata::kFullPrice;
    }
    return next->coin;
}

bool VN_StoreSystem_StoreUpgradeManager::CanBuySomething() const {
    const VN_StoreSystem_StoreUpgradeRelationHolder* relations = Relations();
    if (!relations) {
        return false;
    }
    auto* coins = ::Core::VN_Coinsystem_CoinManager::Instance();
    // Stops at the first affordable line. Complete lines are ruled out before the coins are asked,
    // so even a balance at the maximum does not count.
    for (const VN_StoreSystem_StoreUpgradeRelation& relation : relations->storeUpgradeRelations) {
        std::int32_t price = NextPrice(relation);
        // A complete line's price is the int maximum, which no money reaches.
        if (price != VN_StoreSystem_UpgradeItemMetadata::kFullPrice && coins->HasCoins(price)) {
            return true;
        }
    }
    return false;
}

std::string VN_StoreSystem_StoreUpgradeManager::StoreCoreName() {
    auto core =
        ::Core::VN_SceneManagement_LoaderDataPreparer::Instance()->GetAdditionalCore(kStoreCoreId);
    return core ? core->Name() : std::string();
}

bool VN_StoreSystem_StoreUpgradeManager::IsStoreOpen() {
    // Without a scene loader or a data preparer there is no core to compare, so the store counts
    // as closed.
    if (::Core::VN_SceneManagement_SceneLoader::IsNull() ||
        ::Core::VN_SceneManagement_LoaderDataPreparer::IsNull()) {
        return false;
    }
    const std::string store = StoreCoreName();
    // The empty test keeps an empty loader core name from matching a table that names no store.
    return !store.empty() &&
           ::Core::VN_SceneManagement_SceneLoader::Instance()->CoreName() == store;
}

void VN_StoreSystem_StoreUpgradeManager::SetToStore() {
    const std::string store = StoreCoreName();
    // With no store core in the table, the error is logged and the current core stays loaded.
    if (store.empty()) {
        Debug::LogError(std::string("STORE: [") + kStoreCoreId +
                        "] the main scene table has no such additional core");
        return;
    }
    ::Core::VN_SceneManagement_SceneLoader::Instance()->LoadCore(store);
}

// Sends the same event as the closing buttons; the loading itself is left to whoever subscribes.
void VN_StoreSystem_StoreUpgradeManager::ReturnFromStore() {
    ::Core::Events::LevelEvents::VN_Events_Level_LoadCurrentProgressionEvent::Send();
}

}  // namespace BaseProject::StoreSystem
