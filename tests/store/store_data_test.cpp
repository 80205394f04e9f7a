// The store's lines: buying in order, the full line, copies, separate entries, and the data
// faults that must read as complete rather than out of range.

#include <gtest/gtest.h>

#include "foundation/saves/records/store_save_data.h"
#include "foundation/saves/user_data_controller.h"
#include "platform/log.h"
#include "store/store_events.h"
#include "store_fixture.h"

namespace store_test {
namespace {

// Adds nothing to StoreFixture but a suite name. The framework constructs the fixture anew for
// each test, so lines changed by one test do not reach the next.
class StoreDataTest : public StoreFixture {};

TEST_F(StoreDataTest, ItemsAreBoughtInOrderUntilTheLineIsFull) {
    const auto* couch = Line("Couch");
    struct Step {
        int level;
        const char* currentIcon;  // nullptr: nothing owned
        int nextLevel;
        const char* nextIcon;
    };
    // Each row is the state before a purchase: the loop checks it, then upgrades once, which must
    // lead to the next row. The last row is the complete line, so the loop's final Upgrade() is
    // made on a line that is already full.
    const Step steps[] = {
        {-1, nullptr, 0, "Couch_0"},
        {0, "Couch_0", 1, "Couch_1"},
        {1, "Couch_1", 2, "Couch_2"},
        {2, "Couch_2", 3, "Couch_Full"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.level);
        EXPECT_EQ(store->GetUpgradeLevel(couch), step.level);
        auto current = store->GetCurrentUpgradeItem<Couch>(couch);
        ASSERT_EQ(current.has_value(), step.currentIcon != nullptr);
        if (current) {
            EXPECT_EQ(current->metadata.icon, step.currentIcon);
            // MakeLine() fills in neither CurrentLevel nor TotalUpgrade, so these two values show
            // that the query supplies them: the item's index and the number of items in the line.
            EXPECT_EQ(current->metadata.CurrentLevel, step.level);
            EXPECT_EQ(current->metadata.TotalUpgrade, 3);
        }
        auto next = store->GetNextUpgradeMetadata<Couch>(couch);
        // Runs one ahead of the owned level: -1 gives 0, and 2 gives 3, which equals TotalUpgrade
        // and so means that nothing is left to buy.
        EXPECT_EQ(next.CurrentLevel, step.nextLevel);
        EXPECT_EQ(next.TotalUpgrade, 3);
        EXPECT_EQ(next.icon, step.nextIcon);
        store->Upgrade(couch);
    }
    // Past the end: the last item, with the full metadata.
    auto past = store->GetCurrentUpgradeItem<Couch>(couch);
    ASSERT_TRUE(past);
    // The model is still that of the last item, index 2, but its metadata is now the full one. One
    // upgrade earlier, at level 2, the same item still reported its own icon, "Couch_2".
    EXPECT_EQ(past->upgradeTemplate, "Couch_Model2");
    EXPECT_EQ(past->metadata.CurrentLevel, 3);
    EXPECT_EQ(past->metadata.icon, "Couch_Full");
}

TEST_F(StoreDataTest, MetadataPastTheEndIsTheFullPriceAndIcon) {
    const auto* holder =
        relations.storeUpgradeRelations[0].storeUpgradeDataHolderWithUpgradeItemData.get();
    // The items have indexes 0 to 2, so 3 is the first index past the end.
    auto full = holder->GetMetadaAtIndex(3);
    ASSERT_TRUE(full);
    // The largest value of the 32-bit type that holds prices, so no item can cost more than the
    // full marker.
    EXPECT_EQ(full->coin, 2147483647);
    EXPECT_EQ(full->icon, "Couch_Full");
    EXPECT_EQ(full->CurrentLevel, 3);
    EXPECT_EQ(full->TotalUpgrade, 3);
    EXPECT_EQ(holder->GetMetadaAtIndex(1)->coin, 250);
}

TEST_F(StoreDataTest, QueriesHandOutCopies) {
    const auto* couch = Line("Couch");
    auto first = store->GetUpgradeItem<Couch>(couch, 0);
    // Changes the returned item only. If it shared storage with the line, the next query would
    // give a price of 1 and every later purchase in the run would use it.
    first->metadata.coin = 1;
    first->upgradeTemplate = "changed";
    EXPECT_EQ(store->GetUpgradeItem<Couch>(couch, 0)->metadata.coin, 100);
    EXPECT_EQ(store->GetUpgradeItem<Couch>(couch, 0)->upgradeTemplate, "Couch_Model0");
    // Asked with the wrong item kind, a line has no data.
    EXPECT_FALSE(store->GetUpgradeItem<Decor>(couch, 0));
}

TEST_F(StoreDataTest, EachLineIsSavedUnderItsNameAndAnnounced) {
    std::vector<std::string> heard;
    // The lambda refers to the local vector, so the listener has to be removed, by the same key,
    // before the test ends; a later upgrade would otherwise write to a destroyed object.
    StoreEvents::Upgraded.AddListener(
        [&heard](const VN_StoreSystem_StoreUpgradeType* line) { heard.push_back(line->ID()); },
        this);
    store->Upgrade(Line("Couch"));
    store->Upgrade(Line("Couch"));
    store->Upgrade(Line("Decor"));
    StoreEvents::Upgraded.RemoveListener(this);

    EXPECT_EQ(heard, (std::vector<std::string>{"Couch", "Couch", "Decor"}));
    Restart();
    UseRelations();
    auto saved =
        Core::VN_DataControl_UserDataController::ReadData<VN_StoreSystem_UpgradeSaveData>("");
    // Two upgrades took Couch from -1 to 1 and one took Decor to 0. Walls was never bought, so it
    // has no entry, and a missing entry reads as -1.
    ASSERT_EQ(saved.upgradeLevels.Count(), 2u);
    EXPECT_EQ(*saved.upgradeLevels.Find("Couch"), 1);
    EXPECT_EQ(*saved.upgradeLevels.Find("Decor"), 0);
    EXPECT_EQ(store->GetUpgradeLevel(Line("Walls")), -1);
}

TEST_F(StoreDataTest, DamagedDataReadsAsCompleteAndIsLogged) {
    // Adding to the fixture's relations is enough, since the manager holds a pointer to them.
    relations.storeUpgradeRelations.push_back(MakeLine<DecorLine>("Empty", {}));
    VN_StoreSystem_StoreUpgradeRelation base;
    base.storeUpgradeType = std::make_shared<const VN_StoreSystem_StoreUpgradeType>("Base");
    base.storeUpgradeDataHolderWithUpgradeItemData =
        std::make_shared<VN_StoreSystem_StoreUpgradeDataHolder>();
    // Added last, so that back() below finds this line.
    relations.storeUpgradeRelations.push_back(base);
    VN_StoreSystem_UpgradeSaveData damaged;
    damaged.upgradeLevels["Decor"] = -7;
    Core::VN_DataControl_UserDataController::SaveData(damaged, "");

    // Starts before the first query, because the messages are written while the damaged data is
    // being read.
    engine::log::Capture log;
    const auto* empty = Line("Empty");
    store->Upgrade(empty);
    EXPECT_FALSE(store->GetCurrentUpgradeItem<Decor>(empty));
    auto next = store->GetNextUpgradeMetadata<Decor>(empty);
    EXPECT_GE(next.CurrentLevel, next.TotalUpgrade);
    EXPECT_TRUE(log.Contains("STORE: [Empty] the line has no items"));

    EXPECT_EQ(store->NextPrice(relations.storeUpgradeRelations.back()), 2147483647);
    EXPECT_TRUE(log.Contains("STORE: [Base] the line's data holds no items"));

    // Anything below -1 counts as nothing owned, so the next item is -1 + 1 = 0. Used as it was
    // saved, -7 would lead to index -6.
    EXPECT_EQ(store->GetUpgradeLevel(Line("Decor")), -1);
    EXPECT_TRUE(log.Contains("STORE: [Decor] saved level -7 read as -1"));
    EXPECT_EQ(store->GetNextUpgradeMetadata<Decor>(Line("Decor")).icon, "Decor_0");
}

TEST_F(StoreDataTest, TheAuthoredLinesReadAndNameTheirTemplates) {
    const auto& authored = game->resources().Load<VN_StoreSystem_StoreUpgradeRelationHolder>(
        VN_StoreSystem_StoreUpgradeRelationHolder::kResourceName);
    ASSERT_EQ(authored.storeUpgradeRelations.size(), 9u);
    for (const auto& relation : authored.storeUpgradeRelations) {
        SCOPED_TRACE(relation.storeUpgradeType->ID());
        std::int32_t previous = 0;
        // The loop has no bound of its own: it ends at the first index that returns the full
        // price, which is what a holder gives past its last item. As previous starts at 0, the
        // first item must cost more than nothing, and each later one more than the item before it.
        for (int i = 0;; ++i) {
            auto metadata = relation.storeUpgradeDataHolderWithUpgradeItemData->GetMetadaAtIndex(i);
            if (metadata->coin == VN_StoreSystem_UpgradeItemMetadata::kFullPrice) {
                EXPECT_GT(i, 0) << "the line sells nothing";
                break;
            }
            EXPECT_GT(metadata->coin, previous) << "item " << i << " is no dearer than the last";
            previous = metadata->coin;
        }
    }
}

}  // namespace
}  // namespace store_test
