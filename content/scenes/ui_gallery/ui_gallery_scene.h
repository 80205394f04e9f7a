#pragma once
// Every piece of the UI kit and every icon on one screen, `morvane --scene UiGallery`: a page
// for looking at the kit and for its screenshot test, which finds the pieces by their names.

namespace engine {
class RectTransform;
class Scene;
}  // namespace engine

namespace content {

inline constexpr const char* kUiGalleryScene = "UiGallery";

void BuildUiGalleryScene(engine::Scene& scene);
// The gallery's page under `canvas` (a root canvas's rect): for benchmarks that need a busy
// screen, hidden or shown.
void BuildUiGalleryPage(engine::RectTransform& canvas);

}  // namespace content
