#include "content/scenes.h"

#include "content/scenes/cutting/cutting_scene.h"
#include "content/scenes/end_of_level_preview/end_of_level_preview.h"
#include "content/scenes/feedback_gallery/feedback_gallery_scene.h"
#include "content/scenes/level_ui/level_screens_preview.h"
#include "content/scenes/loader_scene.h"
#include "content/scenes/render_check_scene.h"
#include "content/scenes/sets/set_scenes.h"
#include "content/scenes/ui_gallery/ui_gallery_scene.h"
#include "platform/engine.h"

namespace content {

void BuildEmptyScene(engine::Scene& scene);

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register("Empty", BuildEmptyScene);
    scenes.Register(kRenderCheckScene, BuildRenderCheckScene);
    scenes.Register(kCuttingScene, BuildCuttingScene);
    scenes.Register(kUnlockBarPreviewScene, BuildUnlockBarPreviewScene);
    scenes.Register(kUnlockRevealPreviewScene, BuildUnlockRevealPreviewScene);
    scenes.Register(kEndDayPreviewScene, BuildEndDayPreviewScene);
    scenes.Register(kLoaderScene, BuildLoaderScene);
    scenes.Register(kUiGalleryScene, BuildUiGalleryScene);
    scenes.Register(kWidgetGalleryScene, BuildWidgetGalleryScene);
    sets::RegisterSetScenes(engine::Engine::Current(), scenes);
    scenes.Register(kFeedbackGalleryScene, BuildFeedbackGalleryScene);
    level_ui::RegisterLevelScreenPreviews(scenes);
}

}  // namespace content
