/*
 * Checks how a manager with one instance per class is built, kept, replaced and given up in a
 * running engine. Reading Instance returns the manager in the slot or builds one: first from a
 * prefab template listed for its type in a JSON asset, otherwise as a bare object named after the
 * class. The test managers count their set-up hooks, which shows whether a manager was made anew
 * or kept. Those counts are static and outlast an engine, so the fixtures set the ones they use
 * back to zero before a test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>

#include "foundation/singleton.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "support/temp_folder.h"

namespace {

using engine::GameObject;
using engine::Ref;

// Counts how often its one-time hook runs; each test starts from zero.
class CountedManager : public Core::VN_Patterns_SingletonMono<CountedManager> {
  public:
    // Template entries are matched against this full name, while a bare object is called by its
    // last part, CountedManager.
    static constexpr std::string_view kFullTypeName = "Tests.Singletons.CountedManager";
    static inline int setUps = 0;
    void SetUpInstance() override { ++setUps; }
};

// Decides in its own hook to outlive the scene it came from.
class SurvivingManager : public Core::VN_Patterns_SingletonMono<SurvivingManager> {
  public:
    static constexpr std::string_view kFullTypeName = "Tests.Singletons.SurvivingManager";
    static inline int setUps = 0;
    // Setting the flag inside the hook is early enough, because the move to the keep-alive scene
    // comes after it.
    void SetUpInstance() override {
        ++setUps;
        dontDestroyOnLoad = true;
    }
};

// Has no behaviour of its own; its presence shows whether a whole object was destroyed or where a
// template's copy ended up.
class Companion : public engine::Component {};

// Saves and assets of the test stay inside its scratch folder.
engine::EngineOptions OptionsIn(const test_support::TempFolder& scratch) {
    // Assets are read from the top of the folder, which is where the template tests write their
    // JSON, and saves go to a subfolder.
    engine::EngineOptions options;
    options.dataDir = scratch.path() / "data";
    options.resourceDir = scratch.path();
    return options;
}

class SingletonTest : public ::testing::Test {
  protected:
    SingletonTest() {
        CountedManager::setUps = 0;
        SurvivingManager::setUps = 0;
    }
    // Declared before the engine, whose options take its path.
    test_support::TempFolder scratch;
    engine::Engine game{OptionsIn(scratch)};
};

TEST_F(SingletonTest, FirstReadBuildsAnObjectNamedAfterTheClassAndSetsItUpOnce) {
    // Asking IsNull does not build a manager, unlike reading Instance, so the search after it
    // still finds none.
    EXPECT_TRUE(CountedManager::IsNull());
    EXPECT_EQ(game.FindObjectOfType<CountedManager>(), nullptr);

    CountedManager* first = CountedManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "CountedManager");
    EXPECT_FALSE(CountedManager::IsNull());
    EXPECT_EQ(CountedManager::Instance(), first);
    EXPECT_EQ(CountedManager::setUps, 1);
}

TEST_F(SingletonTest, LaterCopyDestroysItsWholeObjectWithoutSettingUp) {
    CountedManager* kept = game.CreateObject("first")->AddComponent<CountedManager>();
    GameObject* second = game.CreateObject("second");
    // Sits beside the surplus manager: if it goes too, the whole object was destroyed and not just
    // the one component. A Ref can be tested after its target is gone, which a raw pointer could
    // not.
    Ref<Companion> companion = second->AddComponent<Companion>();
    second->AddComponent<CountedManager>();
    Ref<GameObject> secondRef = second;

    // The destruction has gone through once a frame has run.
    game.RunFrames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_FALSE(companion);
    EXPECT_EQ(CountedManager::Instance(), kept);
    EXPECT_EQ(CountedManager::setUps, 1);
}

TEST_F(SingletonTest, DestroyedInstanceEmptiesTheSlotAndTheNextReadBuildsAgain) {
    CountedManager* first = CountedManager::Instance();
    game.Destroy(first->gameObject());
    game.RunFrames(1);

    EXPECT_TRUE(CountedManager::IsNull());
    // Asking must not bring a manager back.
    EXPECT_EQ(game.FindObjectOfType<CountedManager>(), nullptr);

    CountedManager* second = CountedManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(game.FindObjectsOfType<CountedManager>().size(), 1u);
    // The rebuilt manager is a new one, so the hook ran a second time.
    EXPECT_EQ(CountedManager::setUps, 2);
}

TEST_F(SingletonTest, ManagerOfAnUnloadedSceneIsGoneUnlessItAskedToSurvive) {
    game.scenes().Register("Level", [](engine::Scene& scene) {
        scene.CreateObject("counted")->AddComponent<CountedManager>();
        // The survivor starts below a parent, so that leaving it behind can be seen.
        GameObject* holder = scene.CreateObject("holder");
        scene.CreateObject("survivor", holder->transform())->AddComponent<SurvivingManager>();
    });
    game.scenes().LoadScene("Level");
    game.RunFrames(1);
    SurvivingManager* survivor = SurvivingManager::Instance();
    // Surviving means leaving the parent behind as a root of the keep-alive scene.
    EXPECT_EQ(survivor->gameObject()->parent(), nullptr);
    EXPECT_EQ(survivor->gameObject()->scene(), &game.scenes().keepAliveScene());

    game.scenes().UnloadSceneAsync("Level");
    game.RunFrames(1);
    EXPECT_TRUE(CountedManager::IsNull());
    EXPECT_FALSE(SurvivingManager::IsNull());
    EXPECT_EQ(game.FindObjectOfType<CountedManager>(), nullptr);

    // The reloaded scene's copy of the survivor loses; the counted manager is set up afresh.
    game.scenes().LoadScene("Level");
    game.RunFrames(2);
    EXPECT_EQ(SurvivingManager::Instance(), survivor);
    EXPECT_EQ(game.FindObjectsOfType<SurvivingManager>().size(), 1u);
    // The losing copy never got to its hook, so the count stays at 1, while the counted manager
    // was set up once for each of the two loads.
    EXPECT_EQ(SurvivingManager::setUps, 1);
    EXPECT_EQ(CountedManager::setUps, 2);
}

TEST_F(SingletonTest, WrittenInstanceReplacesTheSlot) {
    CountedManager* first = CountedManager::Instance();
    CountedManager::set_Instance(nullptr);
    EXPECT_TRUE(CountedManager::IsNull());
    // Emptying the slot did not destroy the manager, so it can be put back, and writing the slot
    // does not run the hook again.
    CountedManager::set_Instance(first);
    EXPECT_EQ(CountedManager::Instance(), first);
    EXPECT_EQ(CountedManager::setUps, 1);
}

// --- templates -------------------------------------------------------------------------

class SingletonTemplateTest : public ::testing::Test {
  protected:
    // The engine is not a member here, so a test can decide which asset file exists before it
    // starts one.
    SingletonTemplateTest() { CountedManager::setUps = 0; }

    // Takes finished pairs joined by commas; an empty string gives a valid asset with an empty
    // list. The stream is a temporary, so the file is complete and closed when the statement ends,
    // before an engine reads it.
    void WriteTemplates(std::string_view pairs) {
        std::ofstream(scratch.path() / "DefaultSingletonTemplatesData.json")
            << R"({"singletonTemplateDictionary": {"list": [)" << pairs << "]}}";
    }
    // The texts are pasted in without escaping, so neither may contain a quote or a backslash.
    static std::string Pair(std::string_view type, std::string_view prefab) {
        return R"({"key": {"typeAsString": ")" + std::string(type) + R"("}, "value": ")" +
               std::string(prefab) + R"("})";
    }
    // A template whose manager sits on a child, next to a companion component.
    void RegisterManagerTemplate(engine::Engine& game, const std::string& name) {
        game.prefabs().Register(engine::MakePrefab(name, [](GameObject& root) {
            // On a child, the manager is found only if the search goes below the root of the copy.
            GameObject* child = root.engine().CreateObject("manager", root.transform());
            child->AddComponent<Companion>();
            child->AddComponent<CountedManager>();
        }));
    }
    engine::EngineOptions Options() const { return OptionsIn(scratch); }

    test_support::TempFolder scratch;
};

TEST_F(SingletonTemplateTest, FirstMatchingTemplateIsInstantiatedAndSetUpOnce) {
    // One entry is for another type and two are for this one. The first match in list order wins,
    // so LaterTemplate is not used although it is registered.
    WriteTemplates(Pair("Tests.Singletons.Other", "OtherTemplate") + "," +
                   Pair("Tests.Singletons.CountedManager", "CountedTemplate") + "," +
                   Pair("Tests.Singletons.CountedManager", "LaterTemplate"));
    engine::Engine game(Options());
    RegisterManagerTemplate(game, "CountedTemplate");
    RegisterManagerTemplate(game, "LaterTemplate");
    RegisterManagerTemplate(game, "OtherTemplate");

    CountedManager* manager = CountedManager::Instance();
    ASSERT_NE(manager, nullptr);
    // The manager is on the child, so its parent is the root of the template's copy; a bare
    // instance would have no such parent.
    EXPECT_EQ(manager->gameObject()->parent()->name(), "CountedTemplate");
    EXPECT_NE(manager->gameObject()->GetComponent<Companion>(), nullptr);
    EXPECT_EQ(CountedManager::setUps, 1);
    EXPECT_EQ(game.FindObjectsOfType<CountedManager>().size(), 1u);
}

TEST_F(SingletonTemplateTest, TemplateWithoutTheManagerStaysAndABareInstanceIsBuilt) {
    WriteTemplates(Pair("Tests.Singletons.CountedManager", "Hollow"));
    engine::Engine game(Options());
    game.prefabs().Register(
        engine::MakePrefab("Hollow", [](GameObject& root) { root.AddComponent<Companion>(); }));

    CountedManager* manager = CountedManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name(), "CountedManager");
    // The copy is made before it turns out to lack the manager, and it is not removed when the
    // bare instance takes over.
    Companion* leftOver = game.FindObjectOfType<Companion>();
    ASSERT_NE(leftOver, nullptr);
    EXPECT_EQ(leftOver->gameObject()->name(), "Hollow");
}

TEST_F(SingletonTemplateTest, UnregisteredTemplateIsLoggedAndABareInstanceIsBuilt) {
    WriteTemplates(Pair("Tests.Singletons.CountedManager", "Missing"));
    engine::Engine game(Options());
    // Must be in place before the first read of Instance, because that is when the template is
    // looked up and the message logged.
    engine::log::Capture log;

    CountedManager* manager = CountedManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name(), "CountedManager");
    EXPECT_TRUE(log.Contains(
        "SINGLETONS: [Tests.Singletons.CountedManager] template 'Missing' is not a registered "
        "prefab"));
}

TEST_F(SingletonTemplateTest, MissingAssetOrEmptyListSkipsTheTemplateStep) {
    {
        // The inner block ends this engine before the asset is written. The next engine has to
        // look for the asset itself and not remember that it was missing here.
        engine::Engine game(Options());
        EXPECT_EQ(CountedManager::DefaultSingletonTemplatesData(), nullptr);
        EXPECT_EQ(CountedManager::Instance()->gameObject()->name(), "CountedManager");
    }
    WriteTemplates("");
    engine::Engine game(Options());
    // An empty list still loads as an asset, so the pointer is set, but no entry matches and a
    // bare object is built.
    ASSERT_NE(CountedManager::DefaultSingletonTemplatesData(), nullptr);
    EXPECT_EQ(CountedManager::Instance()->gameObject()->name(), "CountedManager");
}

TEST_F(SingletonTemplateTest, AssetIsLoadedOnceAndKept) {
    WriteTemplates(Pair("Tests.Singletons.CountedManager", "CountedTemplate"));
    engine::Engine game(Options());
    const Core::DefaultSingletonTemplatesData* first =
        CountedManager::DefaultSingletonTemplatesData();
    ASSERT_NE(first, nullptr);
    // With the file gone, a second read can succeed only from what is kept in memory.
    std::filesystem::remove(scratch.path() / "DefaultSingletonTemplatesData.json");
    EXPECT_EQ(CountedManager::DefaultSingletonTemplatesData(), first);
    ASSERT_EQ(first->singletonTemplateDictionary.list.size(), 1u);
    EXPECT_TRUE(
        first->singletonTemplateDictionary.list[0].key.IsType("Tests.Singletons.CountedManager"));
    // Exact comparison: a prefix or another namespace is a different type.
    EXPECT_FALSE(first->singletonTemplateDictionary.list[0].key.IsType("CountedManager"));
}

TEST(SingletonTemplates, ShippedAssetReads) {
    // Default options, so the asset comes from the default resource folder and not a scratch one.
    // Only the lack of an exception is checked, not what the asset holds.
    engine::Engine game;
    EXPECT_NO_THROW(game.resources().Load<Core::DefaultSingletonTemplatesData>(
        "DefaultSingletonTemplatesData"));
}

}  // namespace
