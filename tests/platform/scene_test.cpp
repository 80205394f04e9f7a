/*
 * Drives scene loading and unloading through an Engine, where a request returns a handle at once
 * and takes effect in the next Step. The fixture registers two scenes by name, each with a
 * callback that fills the new scene. The tests request loads or unloads, step one frame, then
 * check the handles, the scene list and the surviving objects. Each test gets a fresh Engine, so
 * neither registrations nor loaded scenes carry over.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/lighting.h"

namespace {

using engine::Color;
using engine::Engine;
using engine::GameObject;
using engine::Ref;
using engine::Scene;

// Gives the destruction test a component, rather than a whole object, to destroy.
struct Marker : engine::Component {};

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Registering loads nothing: the callback builds the content when a load of that name is
        // carried out.
        game.scenes().Register("Loader", [](Scene& scene) { scene.CreateObject("manager"); });
        game.scenes().Register("Core", [](Scene& scene) {
            GameObject* table = scene.CreateObject("table");
            // Parenting the knife to the table leaves Core with a single root, which the rootCount
            // check and GetRootGameObjects().at(0) rely on.
            scene.CreateObject("knife", table->transform());
        });
    }
    Engine game;
};

TEST_F(SceneTest, LoadsAdditivelyAtTheEndOfTheFrame) {
    auto loader = game.scenes().LoadScene("Loader");
    auto core = game.scenes().LoadScene("Core");
    EXPECT_FALSE(loader.isDone());
    EXPECT_EQ(game.scenes().sceneCount(), 0);
    game.Step(0.016f);
    ASSERT_TRUE(loader.isDone() && core.isDone());
    EXPECT_EQ(game.scenes().sceneCount(), 2);
    EXPECT_EQ(game.scenes().GetSceneByName("Core")->rootCount(), 1);
    EXPECT_EQ(game.scenes().GetActiveScene()->name(), "Loader") << "the first load becomes active";

    game.scenes().SetActiveScene(game.scenes().GetSceneByName("Core"));
    GameObject* made = game.CreateObject("made");
    // An object made through the engine rather than through a scene lands in whichever scene is
    // active at the time.
    EXPECT_EQ(made->scene(), game.scenes().GetSceneByName("Core"));
}

TEST_F(SceneTest, UnloadIsAsynchronousAndSparesKeptObjects) {
    game.scenes().LoadScene("Loader");
    game.scenes().LoadScene("Core");
    game.Step(0.016f);
    Scene* core = game.scenes().GetSceneByName("Core");
    GameObject* table = core->GetRootGameObjects().at(0);
    // A Ref turns false once its object is destroyed, so it can still be tested after the unload,
    // when a raw pointer would dangle.
    Ref<GameObject> knife = table->transform()->GetChild(0)->gameObject();
    GameObject* kept = core->CreateObject("kept");
    // KeepAlive lets the object outlive its scene, although it was created in Core.
    game.KeepAlive(kept);
    Ref<GameObject> keptRef = kept;

    auto unload = game.scenes().UnloadSceneAsync("Core");
    EXPECT_FALSE(unload.isDone());
    EXPECT_TRUE(knife) << "objects live until the unload runs";
    game.Step(0.016f);
    EXPECT_TRUE(unload.isDone());
    EXPECT_FALSE(unload.failed());
    EXPECT_FALSE(knife);
    EXPECT_EQ(game.scenes().GetSceneByName("Core"), nullptr);
    EXPECT_TRUE(keptRef);
    // Each object has one Transform, so counting them counts the live objects; table and knife are
    // gone.
    EXPECT_EQ(game.FindObjectsOfType<engine::Transform>().size(), 2u) << "manager and kept";
}

TEST_F(SceneTest, ObjectsDestroyedInTheFrameTheirSceneUnloadsAreFreedOnce) {
    game.scenes().LoadScene("Core");
    game.Step(0.016f);
    GameObject* table = game.scenes().GetSceneByName("Core")->GetRootGameObjects().at(0);
    // Destroy requests pending when the unload frees them with their scene.
    game.Destroy(table->transform()->GetChild(0)->gameObject());
    // The requests overlap: the table's destruction already covers its child and its component,
    // and the unload covers all three.
    game.Destroy(table->AddComponent<Marker>());
    game.Destroy(table);
    game.scenes().UnloadSceneAsync("Core");
    game.Step(0.016f);
    EXPECT_EQ(game.scenes().GetSceneByName("Core"), nullptr);
    EXPECT_TRUE(game.FindObjectsOfType<engine::Transform>().empty());
}

TEST_F(SceneTest, UnknownScenesFail) {
    engine::log::Capture log;
    auto load = game.scenes().LoadScene("Nowhere");
    // Core is registered but was not loaded in this test, and that is enough for the unload to
    // fail.
    auto unload = game.scenes().UnloadSceneAsync("Core");
    game.Step(0.016f);
    // A failed request still completes, so code that waits on isDone does not wait forever.
    EXPECT_TRUE(load.isDone() && load.failed());
    EXPECT_TRUE(unload.isDone() && unload.failed());
    EXPECT_TRUE(log.Contains("SCENES: [Nowhere] is not a registered scene"));
    EXPECT_TRUE(log.Contains("SCENES: [Core] is not loaded"));
}

}  // namespace

namespace {

// The active scene's light is the world's: making a scene active brings its settings in, and
// unloading the active scene hands the place (and its light) to the next loaded scene.
TEST_F(SceneTest, TheActiveSceneBringsItsLight) {
    engine::SceneEnvironment warm, cold;
    warm.ambientColor = {0.6f, 0.4f, 0.2f, 1};
    cold.ambientColor = {0.1f, 0.2f, 0.5f, 1};
    // The callbacks capture the two settings by reference and run inside Step, so both locals must
    // outlive that call.
    game.scenes().Register("Warm", [&](Scene& scene) { scene.set_environment(warm); });
    game.scenes().Register("Cold", [&](Scene& scene) { scene.set_environment(cold); });
    game.scenes().LoadScene("Loader");
    game.scenes().LoadScene("Cold");
    // Order matters: Loader comes first and becomes active, and Cold precedes Warm.
    game.scenes().LoadScene("Warm");
    game.Step(0.016f);
    auto& light = game.Subsystem<engine::Lighting>();
    Color before = light.ambientColor;
    EXPECT_FALSE(game.scenes().GetActiveScene()->environment()) << "the loader has none";

    ASSERT_TRUE(game.scenes().SetActiveScene(game.scenes().GetSceneByName("Warm")));
    EXPECT_EQ(light.ambientColor, warm.ambientColor);
    game.scenes().UnloadSceneAsync("Loader");
    // With Loader leaving as well, Cold is the only scene left to become active.
    game.scenes().UnloadSceneAsync("Warm");
    game.Step(0.016f);
    EXPECT_EQ(game.scenes().GetActiveScene()->name(), "Cold");
    EXPECT_EQ(light.ambientColor, cold.ambientColor);
    // Rules out that the previous check passed only because the light had cold's colour from the
    // start.
    EXPECT_NE(before, cold.ambientColor);
}

}  // namespace
