/*
 * Stretches one spriteless picture over the whole parent.
 */
#include "content/unlocks/screen_backdrop.h"

namespace content::unlocks {

void Backdrop(kit::UiKit& ui, engine::Transform& parent) {
    engine::Image& dim = ui.Picture(parent, "Backdrop", nullptr, kit::Place::Fill());
    engine::Color night = ui.style().Color("night");
    // Alpha is fixed here, whatever the style's own: 0.72 lets 28% of the level show through.
    dim.set_color({night.r, night.g, night.b, 0.72f});
    dim.set_preserveAspect(false);
    dim.set_raycastTarget(true);
}

}  // namespace content::unlocks
