// Which scenes make a core's set, the ids the loader needs in the main table, and every scene
// the shipped funnel names being one the game can build.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/scenes.h"
#include "foundation/data_control/game_data_controller.h"
#include "foundation/scene_management/loader_data_preparer.h"
#include "foundation/scene_management/scene_tables.h"
#include "support/game_fixture.h"

namespace {

using namespace Core;

// Builds small scene tables in memory and checks which set of four scenes comes out of them for a
// core and a progression number, then turns to the shipped tables. The helpers name scenes by
// prefix and index, so an expected name such as Env1 tells both the list and the position picked.
// The main table supplies the defaults, a core's own table can override a list, and the additional
// cores are found by id. The last test walks the real tables and compares each name with the
// scenes registered in the game.
std::vector<VN_SceneManagement_SceneSerializationData> Scenes(const std::string& prefix,
                                                              int count) {
    std::vector<VN_SceneManagement_SceneSerializationData> list;
    for (int i = 0; i < count; ++i) {
        list.push_back({prefix + std::to_string(i)});
    }
    return list;
}

// The own UI list is left empty on purpose, and ownEnvironments of 0 does the same for the
// environments; an empty list is what makes the main table's one apply.
VN_SceneManagement_CoreScenesDataContainer CoreTable(int levels, int ownEnvironments) {
    auto table = std::make_shared<VN_SceneManagement_CoreScenesData>();
    for (const auto& scene : Scenes("Level", levels)) {
        table->coreProgressions.push_back({scene});
    }
    table->environmentScenes = Scenes("OwnEnv", ownEnvironments);
    return VN_SceneManagement_CoreScenesDataContainer(table);
}

// The list lengths 3 and 4, with 5 levels in the core table, share no common factor, so one
// progression lands on a different index in each list. An id gives its scene's name: vipCore
// becomes vipCoreScene.
VN_SceneManagement_MainDataContainer MainTable(std::vector<std::string> ids) {
    auto main = std::make_shared<VN_SceneManagement_MainScenesData>();
    main->environmentScenes = Scenes("Env", 3);
    main->uiScenes = Scenes("UI", 4);
    main->progressionDatas = {{{"Core1"}}};
    for (const std::string& id : ids) {
        main->additionalCoresList.push_back({id, {id + "Scene"}});
    }
    return VN_SceneManagement_MainDataContainer(main);
}

TEST(SceneSets, ProgressionPicksEachListWrappedByItsOwnLength) {
    VN_SceneManagement_MainDataContainer main = MainTable({});
    struct Case {
        int progression;
        const char *env, *ui, *level;
    };
    // Progression 7 gives 7 mod 3 = 1, 7 mod 4 = 3 and 7 mod 5 = 2. For -1 each list wraps to its
    // last entry (2, 3, 4), which the plain C++ remainder would not give, as it stays negative.
    for (Case c : {Case{7, "Env1", "UI3", "Level2"}, Case{0, "Env0", "UI0", "Level0"},
                   Case{-1, "Env2", "UI3", "Level4"}}) {
        VN_SceneManagement_ActiveSceneBundle set =
            BundleForCore("Core1", main, CoreTable(5, 0), c.progression);
        ASSERT_EQ(set.sceneItems.size(), 4u);
        EXPECT_EQ(set.sceneItems[0].sceneType, SceneType::Core) << "core, environment, UI, level";
        EXPECT_EQ(set.GetScene(SceneType::Core), "Core1");
        EXPECT_EQ(set.GetScene(SceneType::Environment), c.env) << c.progression;
        EXPECT_EQ(set.GetScene(SceneType::UI), c.ui) << c.progression;
        EXPECT_EQ(set.GetScene(SceneType::Level), c.level) << c.progression;
    }
    // Two own environments wrap by their own length: 7 mod 2 = 1. The main list would give index 1
    // as well, so only the prefix tells which list was used.
    VN_SceneManagement_ActiveSceneBundle own = BundleForCore("Vip", main, CoreTable(5, 2), 7);
    EXPECT_EQ(own.GetScene(SceneType::Environment), "OwnEnv1") << "a core's own list wins";
    EXPECT_EQ(own.GetScene(SceneType::UI), "UI3") << "an empty own list leaves the main one";
}

TEST(SceneSets, ABundleHoldsOneSceneOfEachKind) {
    VN_SceneManagement_ActiveSceneBundle set;
    set.Add({{"A"}, SceneType::Level});
    // A second scene of a kind already held is dropped, not swapped in: A stays. Asking for an
    // absent kind gives an empty name instead of an error.
    set.Add({{"B"}, SceneType::Level});
    EXPECT_EQ(set.sceneItems.size(), 1u);
    EXPECT_EQ(set.GetScene(SceneType::Level), "A");
    EXPECT_EQ(set.GetScene(SceneType::UI), "");
    EXPECT_FALSE(set.Contains(SceneType::UI));
}

TEST(SceneSets, AMainTableWithoutTheCoresReachedByIdIsRefusedByName) {
    EXPECT_NO_THROW(CheckAdditionalCores("Funnel0", MainTable({"vipCore", "loadingScreenCore"})));
    for (const char* missing : {"vipCore", "loadingScreenCore"}) {
        // The table holds the other required id, so the missing one is the only reason for the
        // refusal.
        std::string other = std::string(missing) == "vipCore" ? "loadingScreenCore" : "vipCore";
        try {
            CheckAdditionalCores("Funnel0", MainTable({other}));
            // Reached only when nothing was thrown; without it an accepted table would pass the
            // test silently.
            ADD_FAILURE() << "no " << missing << " was accepted";
        } catch (const std::runtime_error& error) {
            std::string message = error.what();
            EXPECT_NE(message.find("[Funnel0]"), std::string::npos) << message;
            EXPECT_NE(message.find(missing), std::string::npos) << message;
        }
    }
}

class ShippedFunnel : public test_support::GameFixture {};

// Every scene the funnel can ask for is one of the game's, so no load fails for a name.
TEST_F(ShippedFunnel, NamesOnlyScenesTheGameBuilds) {
    content::RegisterScenes(game->scenes());
    auto* data = VN_DataControl_GameDataController::Instance();
    VN_SceneManagement_MainDataContainer main = data->GetMainScenesData();
    // Cores are reached in two ways, by progression and by id, and both kinds need a built scene
    // and a table of their own.
    std::vector<std::string> cores;
    for (const auto& step : main.progressionDatas()) {
        cores.push_back(step.core.Name());
    }
    for (const auto& entry : main.additionalCoresList()) {
        cores.push_back(entry.sceneSerializationData.Name());
    }
    // Uses EXPECT, so one run reports every missing name instead of stopping at the first.
    auto expectBuilt = [&](const VN_SceneManagement_SceneSerializationData& scene) {
        EXPECT_TRUE(game->scenes().IsRegistered(scene.Name())) << scene.Name();
    };
    for (const auto& scene : main.environmentScenes()) {
        expectBuilt(scene);
    }
    for (const auto& scene : main.uiScenes()) {
        expectBuilt(scene);
    }
    for (const std::string& core : cores) {
        expectBuilt({core});
        auto table = data->GetCoreSceneData(core);
        // Has to be an ASSERT, as the loops below read through the table.
        ASSERT_TRUE(table) << core;
        for (const auto& scene : table->environmentScenes()) {
            expectBuilt(scene);
        }
        for (const auto& scene : table->uiScenes()) {
            expectBuilt(scene);
        }
        for (const auto& level : table->coreProgressions()) {
            expectBuilt(level.scene);
        }
    }
    EXPECT_NO_THROW(CheckAdditionalCores("shipped", main));
}

}  // namespace
