#include "content/scenes.h"

#include "content/scenes/render_check_scene.h"

namespace content {

void BuildEmptyScene(engine::Scene& scene);

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register("Empty", BuildEmptyScene);
    scenes.Register(kRenderCheckScene, BuildRenderCheckScene);
}

}  // namespace content
