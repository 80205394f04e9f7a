#include "content/hud/development_overlay.h"

#include "content/ui_kit/ui_kit.h"
#include "content/widgets/widget_pieces.h"

namespace content {

namespace {

// Above every screen, so it stays reachable on the end screens too.
constexpr int kOverlaySortingOrder = 90;
constexpr engine::Vec2 kTraySize{900, 170};
// Clear of the money at the top and of the upgrade cards at the bottom.
constexpr engine::Vec2 kTrayPosition{0, 520};

}  // namespace

void BuildDevelopmentOverlay(engine::Scene& scene) {
    kit::UiKit ui(scene.engine());
    engine::RectTransform& safe =
        ui.SafeArea(ui.Canvas("DevelopmentOverlay", kOverlaySortingOrder));
    // The overlay switches itself off for good outside Development.
    widgets::MakeDevelopmentOverlay(ui, safe, kit::Place::At({0.5f, 0}, kTrayPosition, kTraySize));
}

}  // namespace content
