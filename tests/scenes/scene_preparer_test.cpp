// What a set's scenes do to themselves when they come in: the environment makes itself the
// active scene (its light in force), and a scene authored to run alone sheds its cameras.

#include <gtest/gtest.h>

#include "foundation/scene_management/environment_settings_setter.h"
#include "foundation/scene_management/scene_preparer.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"

namespace {

// Runs small scenes in a bare engine and looks at what their own components do to them in the
// first frames. Each test registers its scenes as builder functions, loads them, steps whole
// frames, and then asks the engine which scene is active, what light is in force or whether an
// object still exists.
constexpr float kFrame = 1.0f / 60.0f;

TEST(SceneArrival, TheEnvironmentTakesTheActiveSceneAndItsLightOnItsFirstFrame) {
    engine::Engine game;
    engine::SceneEnvironment dusk;
    dusk.lightColor = {0.9f, 0.5f, 0.3f, 1};
    game.scenes().Register("Loader", [](engine::Scene& scene) { scene.CreateObject("Managers"); });
    game.scenes().Register("Room", [&](engine::Scene& scene) {
        scene.set_environment(dusk);
        scene.CreateObject("Settings")
            ->AddComponent<
                Core::EnvironmentSettings::VN_SceneManagement_EnvironmentSettingsSetter>();
    });
    game.scenes().LoadScene("Loader");
    game.scenes().LoadScene("Room");
    // The two steps are checked apart to pin the timing: after one frame the scene loaded first is
    // still the active one, and the room takes over in the second.
    game.Step(kFrame);
    EXPECT_EQ(game.scenes().GetActiveScene()->name(), "Loader");
    game.Step(kFrame);
    EXPECT_EQ(game.scenes().GetActiveScene()->name(), "Room");
    EXPECT_EQ(game.Subsystem<engine::Lighting>().lightColor, dusk.lightColor);
}

TEST(SceneArrival, APreparerStripsTheCamerasOfItsSceneWhenAsked) {
    for (bool clean : {true, false}) {
        engine::Engine game;
        // Declared outside the builder so they outlive it. A Ref tests false once its object is
        // gone, which is how the removal is seen.
        engine::Ref<engine::GameObject> camera, other;
        game.scenes().Register("Alone", [&](engine::Scene& scene) {
            auto* preparer = scene.CreateObject("Preparer")
                                 ->AddComponent<Core::VN_SceneManagement_ScenePreparer>();
            preparer->executeTime = Core::VN_Execute_TimeBasedExecutor::ExecuteTimeType::Awake;
            preparer->cleanCamera = clean;
            engine::GameObject* rig = scene.CreateObject("Rig");
            // The camera hangs under a rig instead of at the root, so the preparer has to look
            // below the scene's root objects to find it.
            camera = scene.CreateObject("Camera", rig->transform());
            camera->AddComponent<engine::Camera>();
            other = scene.CreateObject("Table");
        });
        game.scenes().LoadScene("Alone");
        game.Step(kFrame);
        game.Step(kFrame);
        EXPECT_EQ(static_cast<bool>(camera), !clean) << "clean " << clean;
        EXPECT_TRUE(other) << "nothing else goes";
    }
}

}  // namespace
