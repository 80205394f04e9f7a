#pragma once
// Every piece of the UI kit and every icon on one screen, `morvane --scene UiGallery`, and the
// game's widgets on a second, `morvane --scene WidgetGallery`: pages for looking at the kit and
// the widgets and for their screenshot tests, which find the pieces by their names.

#include <string>
#include <vector>

#include "content/development/ui_gallery/gallery_sections.h"

namespace engine {
class RectTransform;
class Scene;
}  // namespace engine

namespace content {

inline constexpr const char* kUiGalleryScene = "UiGallery";
inline constexpr const char* kWidgetGalleryScene = "WidgetGallery";

void BuildUiGalleryScene(engine::Scene& scene);
// The gallery's page under `canvas` (a root canvas's rect): for benchmarks that need a busy
// screen, hidden or shown.
void BuildUiGalleryPage(engine::RectTransform& canvas);

void BuildWidgetGalleryScene(engine::Scene& scene);
// A gallery page: the sky, the title and the sections' cards stacked under it (shrunk to fit).
void BuildGalleryPage(engine::RectTransform& canvas, const std::string& title,
                      const std::vector<gallery::GallerySection>& sections);

}  // namespace content
