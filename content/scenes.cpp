/*
 * Ties each scene name to the function that builds it.
 */
#include "content/scenes.h"

#include "content/scenes/cutting/cutting_scene.h"
#include "content/scenes/loader_scene.h"
#include "content/scenes/sets/set_scenes.h"
#include "platform/engine.h"

namespace content {

void BuildEmptyScene(engine::Scene& scene);

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register("Empty", BuildEmptyScene);
    scenes.Register(kCuttingScene, BuildCuttingScene);
    scenes.Register(kLoaderScene, BuildLoaderScene);
    // The set scenes register themselves through the current engine, so one must exist before
    // RegisterScenes runs.
    sets::RegisterSetScenes(engine::Engine::Current(), scenes);
}

}  // namespace content
