// Which scenes make a core's set, and the scene tables refused when they cannot give one.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/scene_management/loader_data_preparer.h"
#include "foundation/scene_management/scene_tables.h"

namespace {

using namespace Core;

SceneList Scenes(const std::string& prefix, int count) {
    SceneList list;
    for (int i = 0; i < count; ++i) {
        list.push_back({prefix + std::to_string(i)});
    }
    return list;
}

TEST(SceneSets, ProgressionPicksEachListWrappedByItsOwnLength) {
    VN_SceneManagement_MainDataContainer main;
    main.environmentScenes = Scenes("Env", 3);
    main.uiScenes = Scenes("UI", 4);
    VN_SceneManagement_CoreScenesDataContainer core;
    core.coreProgressions = Scenes("Level", 5);
    struct Case {
        int progression;
        const char *env, *ui, *level;
    };
    for (Case c : {Case{7, "Env1", "UI3", "Level2"}, Case{0, "Env0", "UI0", "Level0"},
                   Case{-1, "Env2", "UI3", "Level4"}}) {
        VN_SceneManagement_ActiveSceneBundle set =
            BundleForCore("Core1", main, core, c.progression);
        ASSERT_EQ(set.sceneItems.size(), 4u);
        EXPECT_EQ(set.sceneItems[0].sceneType, SceneType::Core) << "core, environment, UI, level";
        EXPECT_EQ(set.GetScene(SceneType::Core), "Core1");
        EXPECT_EQ(set.GetScene(SceneType::Environment), c.env) << c.progression;
        EXPECT_EQ(set.GetScene(SceneType::UI), c.ui) << c.progression;
        EXPECT_EQ(set.GetScene(SceneType::Level), c.level) << c.progression;
    }
    core.environmentScenes = Scenes("OwnEnv", 2);
    VN_SceneManagement_ActiveSceneBundle own = BundleForCore("Vip", main, core, 7);
    EXPECT_EQ(own.GetScene(SceneType::Environment), "OwnEnv1") << "a core's own list wins";
    EXPECT_EQ(own.GetScene(SceneType::UI), "UI3") << "an empty own list leaves the main one";
}

TEST(SceneSets, ABundleHoldsOneSceneOfEachKind) {
    VN_SceneManagement_ActiveSceneBundle set;
    set.Add({{"A"}, SceneType::Level});
    set.Add({{"B"}, SceneType::Level});
    EXPECT_EQ(set.sceneItems.size(), 1u);
    EXPECT_EQ(set.GetScene(SceneType::Level), "A");
    EXPECT_EQ(set.GetScene(SceneType::UI), "");
    EXPECT_FALSE(set.Contains(SceneType::UI));
}

// A table that cannot give every core it names a set is refused when read, the message naming
// the funnel and the core or id at fault.
TEST(SceneSets, TablesThatCannotMakeASetAreRefusedByName) {
    auto good = [] {
        VN_SceneManagement_MainDataContainer main;
        main.environmentScenes = Scenes("Env", 1);
        main.uiScenes = Scenes("UI", 1);
        main.progressionCores = {{"Core1"}};
        main.additionalCoresList = {{"loadingScreenCore", {"Loading"}}, {"vipCore", {"Vip"}}};
        return main;
    };
    std::map<std::string, VN_SceneManagement_CoreScenesDataContainer> cores;
    for (const char* name : {"Core1", "Loading", "Vip"}) {
        cores[name].coreProgressions = Scenes("Level", 1);
    }
    auto lookup =
        [&cores](
            const std::string& core) -> std::optional<VN_SceneManagement_CoreScenesDataContainer> {
        auto found = cores.find(core);
        return found == cores.end() ? std::nullopt : std::optional(found->second);
    };
    EXPECT_NO_THROW(CheckSceneTables("Funnel0", good(), lookup));

    struct Case {
        const char* what;
        std::function<void(VN_SceneManagement_MainDataContainer&)> spoil;
        const char* message;
    };
    std::vector<Case> cases = {
        {"no steps", [](auto& m) { m.progressionCores.clear(); }, "main progression has no steps"},
        {"no loading id",
         [](auto& m) { m.additionalCoresList.erase(m.additionalCoresList.begin()); },
         "'loadingScreenCore'"},
        {"no vip id", [](auto& m) { m.additionalCoresList.pop_back(); }, "'vipCore'"},
        {"no relation", [](auto& m) { m.progressionCores.push_back({"Core2"}); },
         "core 'Core2' has no scene table"},
        {"no environments", [](auto& m) { m.environmentScenes.clear(); },
         "core 'Core1' has no environment scenes"},
        {"no UI", [](auto& m) { m.uiScenes.clear(); }, "core 'Core1' has no UI scenes"},
    };
    for (const Case& c : cases) {
        VN_SceneManagement_MainDataContainer main = good();
        c.spoil(main);
        try {
            CheckSceneTables("Funnel0", main, lookup);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const std::runtime_error& error) {
            std::string message = error.what();
            EXPECT_NE(message.find("[Funnel0]"), std::string::npos) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
        }
    }
    cores["Vip"].coreProgressions.clear();
    EXPECT_THROW(CheckSceneTables("Funnel0", good(), lookup), std::runtime_error)
        << "a core without levels";
}

}  // namespace
