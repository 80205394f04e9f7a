#include "content/scenes.h"

#include "content/scenes/cutting/cutting_scene.h"
#include "content/scenes/render_check_scene.h"
#include "content/scenes/ui_gallery/ui_gallery_scene.h"

namespace content {

void BuildEmptyScene(engine::Scene& scene);

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register("Empty", BuildEmptyScene);
    scenes.Register(kRenderCheckScene, BuildRenderCheckScene);
    scenes.Register(kCuttingScene, BuildCuttingScene);
    scenes.Register(kUiGalleryScene, BuildUiGalleryScene);
}

}  // namespace content
