#pragma once
// Every piece of the UI kit and every icon on one screen, `morvane --scene UiGallery`: a page
// for looking at the kit and for its screenshot test, which finds the pieces by their names.

namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* kUiGalleryScene = "UiGallery";

void BuildUiGalleryScene(engine::Scene& scene);

}  // namespace content
