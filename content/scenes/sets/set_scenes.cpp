/*
 * Binds the scene names in the SceneLooks asset to the functions that build them, then lets the
 * store register its own scenes. Nothing is built here: each lambda waits for the scene manager to
 * run it. Several of them hold references into the loaded looks, so that asset must stay loaded
 * and its lists unchanged while the scenes are registered.
 */
#include "content/scenes/sets/set_scenes.h"

#include "content/scenes/cutting/cutting_scene.h"
#include "content/scenes/level_ui/level_ui_scene.h"
#include "content/scenes/sets/environment_scene.h"
#include "content/scenes/sets/level_scene.h"
#include "content/scenes/sets/loading_screen_scenes.h"
#include "content/scenes/sets/scene_looks.h"
#include "content/store/store_scenes.h"
#include "platform/engine.h"

namespace content::sets {

void RegisterSetScenes(engine::Engine& engine, engine::SceneManager& scenes) {
    // Keep this a reference: with a local copy, the lambdas below would point at destroyed data
    // once this function returns.
    const auto& looks = engine.resources().Load<SceneLooks>(kSceneLooksAsset);
    for (const std::string& name : looks.cuttingCores) {
        // Looked up once and captured by value, because this string ends with the loop's pass. It
        // is empty for a core without an entry.
        std::string prices = PiecesPriceOf(looks, name);
        scenes.Register(name, [prices](engine::Scene& scene) { BuildCuttingCore(scene, prices); });
    }
    for (const std::string& name : looks.cuttingUis) {
        // Captures nothing, since regular UI scenes differ only in name.
        scenes.Register(name, [](engine::Scene& scene) {
            level_ui::BuildLevelUi(scene, level_ui::LevelUiKind::Regular);
        });
    }
    for (const std::string& name : looks.vipUis) {
        scenes.Register(name, [](engine::Scene& scene) {
            level_ui::BuildLevelUi(scene, level_ui::LevelUiKind::Vip);
        });
    }
    for (const EnvironmentLook& look : looks.environments) {
        scenes.Register(look.scene,
                        [&look](engine::Scene& scene) { BuildEnvironmentScene(scene, look); });
    }
    for (const LevelLook& look : looks.levels) {
        scenes.Register(look.scene,
                        [&look](engine::Scene& scene) { BuildLevelScene(scene, look); });
    }
    const LoadingScreenLook& loading = looks.loadingScreen;
    scenes.Register(looks.loadingScreenCore,
                    [&loading](engine::Scene& scene) { BuildLoadingScreenCore(scene, loading); });
    scenes.Register(looks.loadingScreenUi,
                    [&loading](engine::Scene& scene) { BuildLoadingScreenUi(scene, loading); });
    content::store::RegisterStoreScenes(engine, scenes);
}

}  // namespace content::sets
