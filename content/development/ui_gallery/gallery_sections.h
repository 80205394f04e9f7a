#pragma once
// What the UI gallery shows, section by section, top to bottom: each a titled card whose area a
// builder fills with kit pieces. Adding a row to the gallery is adding an entry to the list.

#include <functional>
#include <string>
#include <vector>

#include "content/ui_kit/ui_kit.h"

namespace content::gallery {

struct GallerySection {
    std::string name;  // the card's object name and its heading
    float height = 0;  // of the area under the heading, in canvas units
    // Fills `area` (a rect as wide as the card, `height` tall).
    std::function<void(kit::UiKit& ui, engine::RectTransform& area)> build;
};

std::vector<GallerySection> GallerySections();
// The game's widgets, on their own page.
std::vector<GallerySection> WidgetSections();

// The sections of the kit itself.
GallerySection PanelsSection();
GallerySection LabelsSection();
GallerySection ButtonsSection();
GallerySection IconsSection();
GallerySection MotionSection();

}  // namespace content::gallery
