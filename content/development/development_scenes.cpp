/*
 * Pairs the name of each development scene with the function that builds it, so that loading a
 * scene by name can run its builder.
 */
#include "content/development/development_scenes.h"

#include "content/development/end_of_level_preview/end_of_level_preview.h"
#include "content/development/feedback_gallery/feedback_gallery_scene.h"
#include "content/development/level_screens_preview.h"
#include "content/development/render_check_scene.h"
#include "content/development/ui_gallery/ui_gallery_scene.h"

namespace content {

void RegisterDevelopmentScenes(engine::SceneManager& scenes) {
    scenes.Register(kRenderCheckScene, BuildRenderCheckScene);
    scenes.Register(kUnlockBarPreviewScene, BuildUnlockBarPreviewScene);
    scenes.Register(kUnlockRevealPreviewScene, BuildUnlockRevealPreviewScene);
    scenes.Register(kEndDayPreviewScene, BuildEndDayPreviewScene);
    scenes.Register(kUiGalleryScene, BuildUiGalleryScene);
    scenes.Register(kWidgetGalleryScene, BuildWidgetGalleryScene);
    scenes.Register(kFeedbackGalleryScene, BuildFeedbackGalleryScene);
    // These previews share one builder that takes a screen code, so their names are registered in
    // a loop of their own.
    level_ui::RegisterLevelScreenPreviews(scenes);
}

}  // namespace content
