// The store as the player reaches it: from the lit invitation on the game's HUD into the store's
// own core and back through the scene loader, a purchase made there standing beside the cutting
// table, and still there after the game is started again.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/simulation/simulation.h"
#include "foundation/scene_management/scene_loader.h"
#include "platform/engine.h"
#include "store/store_open_close.h"
#include "store/store_upgrade_manager.h"
#include "store/world_store_item.h"
#include "support/temp_folder.h"

namespace {

using namespace BaseProject::StoreSystem;

app::SimulationOptions Options(const std::filesystem::path& folder, float seconds) {
    app::SimulationOptions options;
    options.seconds = seconds;
    options.tapsPerSecond = 3;
    options.buy = app::BuyPolicy::Greedy;
    options.store = app::StorePolicy::Greedy;
    options.dataDir = folder;
    return options;
}

// What the levels paid on top of the pieces: 100 for each regular win (declined, not doubled)
// and 100 for each VIP level's play button.
std::int64_t LevelRewards(const app::SimulationSummary& summary) {
    std::int64_t rewards = 100 * static_cast<std::int64_t>(summary.loop.vipLevelsPlayed);
    for (const app::LevelPlayed& level : summary.loop.levels) {
        rewards += level.won && !level.vip ? 100 : 0;
    }
    return rewards;
}

// The first room's couch as it stands beside the table.
std::string CouchBesideTheTable(engine::Engine& game) {
    for (auto* couch : game.FindObjectsOfType<VN_StoreSystem_StoreCouchUpgrader>()) {
        if (couch->isForEnvironmentScene) {
            engine::GameObject* model = couch->currentObject.get();
            return model ? model->name() : "nothing";
        }
    }
    return "no couch item";
}

TEST(StoreVisit, APurchaseInTheStoreStandsBesideTheTableAndSurvivesARestart) {
    test_support::TempFolder folder;
    {
        app::Simulation play(Options(folder.path(), 110));
        bool sawStoreOpen = false;
        play.Start();
        EXPECT_EQ(CouchBesideTheTable(play.game()), "nothing");
        for (int second = 0; second < 110; ++second) {
            play.Advance(60);
            sawStoreOpen = sawStoreOpen || VN_StoreSystem_StoreUpgradeManager::IsStoreOpen();
        }
        play.Advance(240);  // back at the table
        app::SimulationSummary summary = play.Finish();
        EXPECT_TRUE(sawStoreOpen);
        ASSERT_GE(summary.storePurchases.size(), 2u);
        EXPECT_EQ(summary.storePurchases[0].line, "Room1_Decor");  // the cheapest first: $80
        EXPECT_EQ(summary.storePurchases[1].line, "Room1_Couch");
        EXPECT_FALSE(VN_StoreSystem_StoreUpgradeManager::IsStoreOpen());
        EXPECT_EQ(CouchBesideTheTable(play.game()), "Room1_TableCouch1");
        // The first level, left for the store, went on when the player came back: it is one
        // level, played from before the visit, and the coins it had earned still counted.
        ASSERT_FALSE(summary.loop.levels.empty());
        const app::LevelPlayed& first = summary.loop.levels.front();
        EXPECT_EQ(first.number, 1);
        EXPECT_LT(first.startedAt, summary.storePurchases[0].time);
        EXPECT_TRUE(first.won);
        EXPECT_GT(first.startedAt + first.seconds, summary.storePurchases[0].time);
        // The money and the level went to the disk as one commit, with nothing left pending.
        EXPECT_EQ(summary.coinsEarned + LevelRewards(summary), summary.money + summary.spent);
    }
    app::SimulationOptions again = Options(folder.path(), 1);
    again.store = app::StorePolicy::None;
    app::Simulation restarted(again);
    restarted.Start();
    EXPECT_EQ(CouchBesideTheTable(restarted.game()), "Room1_TableCouch1");
    const auto* couch =
        VN_StoreSystem_StoreUpgradeManager::Instance()->Relations()->FindUpgradeType("Room1_Couch");
    EXPECT_EQ(VN_StoreSystem_StoreUpgradeManager::Instance()->GetUpgradeLevel(couch), 0);
}

// Entered through the invitation and left through BACK, the toggle never saw either: it reads
// the loaded core, so each of its taps does what it shows.
TEST(StoreVisit, TheToggleFollowsTheLoadedCoreHoweverTheStoreWasEntered) {
    test_support::TempFolder folder;
    app::SimulationOptions options = Options(folder.path(), 10);
    options.store = app::StorePolicy::None;
    options.buy = app::BuyPolicy::None;
    app::Simulation play(options);
    play.Start();
    auto& loader = *Core::VN_SceneManagement_SceneLoader::Instance();
    auto settle = [&] {
        for (int frame = 0; frame < 600 && (loader.IsLoading() || loader.queuedCore()); ++frame) {
            play.Advance(1);
        }
        play.Advance(5);
    };
    auto toggle = [&] {
        engine::GameObject* object = play.game().CreateObject("Toggle");
        object->AddComponent<OpenCloseStoreButton>()->OnClick();
        settle();
    };
    play.game().FindObjectsOfType<StoreOpener>().front()->OnClick();
    settle();
    ASSERT_TRUE(VN_StoreSystem_StoreUpgradeManager::IsStoreOpen());
    toggle();
    EXPECT_EQ(loader.CoreName(), "Core1");
    toggle();
    EXPECT_EQ(loader.CoreName(), "StoreCore");
    play.game().FindObjectsOfType<StoreCloser>().front()->OnClick();
    settle();
    EXPECT_FALSE(VN_StoreSystem_StoreUpgradeManager::IsStoreOpen());
    toggle();
    EXPECT_TRUE(VN_StoreSystem_StoreUpgradeManager::IsStoreOpen());
}

}  // namespace
