/*
 * Builds store lines in memory and points the store's manager at them. MakeLine() turns a name and
 * a list of prices into a relation, the fixture keeps three of these, and Line() finds one by name
 * for a test to pass to the manager. The manager is given a pointer, not a copy, so a test can add
 * lines to the relations later. After each restart UseRelations() must run before the store is
 * used again.
 */
#pragma once
// A running game whose store sells small lines made in the test, with the money given.

#include <memory>
#include <string>
#include <vector>

#include "economy/coin_manager.h"
#include "store/store_upgrade_manager.h"
#include "support/game_fixture.h"

namespace store_test {

using namespace BaseProject::StoreSystem;

// A line of the holder kind THolder with one item per price, icons "<id>_<n>", templates
// "<id>_Model<n>" (and "<id>_Table<n>" for couches).
template <class THolder>
VN_StoreSystem_StoreUpgradeRelation MakeLine(const std::string& id,
                                             const std::vector<std::int32_t>& prices) {
    auto holder = std::make_shared<THolder>();
    holder->fullIcon = id + "_Full";
    for (std::size_t i = 0; i < prices.size(); ++i) {
        auto& item = holder->upgradeItemsData.emplace_back();
        item.metadata.icon = id + "_" + std::to_string(i);
        item.metadata.coin = prices[i];
        item.upgradeTemplate = id + "_Model" + std::to_string(i);
        // Decided at compile time for each holder kind, so item types without a tableTemplate
        // member still compile and simply skip this step.
        if constexpr (requires { item.tableTemplate; }) {
            item.tableTemplate = id + "_Table" + std::to_string(i);
        }
    }
    VN_StoreSystem_StoreUpgradeRelation relation;
    relation.storeUpgradeType = std::make_shared<const VN_StoreSystem_StoreUpgradeType>(id);
    relation.storeUpgradeDataHolderWithUpgradeItemData = holder;
    return relation;
}

using CouchLine = VN_StoreSystem_CouchStoreUpgradeDataHolderWithUpgradeItemData;
using DecorLine = DecorUpgradeDataHolderWithUpgradeItemData;
using WallsLine = VN_StoreSystem_WallsAndFloorUpgradeDataHolderWithUpgradeItemData;
using Couch = VN_StoreSystem_CouchUpgradeItemData;
using Decor = VN_StoreSystem_DecorUpgradeItemData;
using Walls = VN_StoreSystem_WallsAndFloorUpgradeItemData;

class StoreFixture : public test_support::GameFixture {
  protected:
    StoreFixture() {
        relations.storeUpgradeRelations = {MakeLine<CouchLine>("Couch", {100, 250, 600}),
                                           MakeLine<DecorLine>("Decor", {80, 400}),
                                           MakeLine<WallsLine>("Walls", {300})};
        UseRelations();
    }
    // After a restart the new run's manager reads the same lines.
    void UseRelations() {
        store = VN_StoreSystem_StoreUpgradeManager::Instance();
        store->storeUpgradeRelationHolder = &relations;
        coins = Core::VN_Coinsystem_CoinManager::Instance();
    }
    const VN_StoreSystem_StoreUpgradeType* Line(const std::string& id) const {
        return relations.FindUpgradeType(id);
    }
    void SetMoney(std::int32_t amount) {
        // Both of the manager's values are written, so the result does not depend on what an
        // earlier call or purchase left in either.
        coins->coinsInCache = 0;
        coins->set_TotalCoins(amount);
    }

    // Belongs to the fixture and not to the game, so the lines survive a restart; the two pointers
    // below do not and are fetched again.
    VN_StoreSystem_StoreUpgradeRelationHolder relations;
    VN_StoreSystem_StoreUpgradeManager* store = nullptr;
    Core::VN_Coinsystem_CoinManager* coins = nullptr;
};

}  // namespace store_test
