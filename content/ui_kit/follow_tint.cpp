/*
 * Copies the source's current tint to the target at once whenever they differ, provided both
 * graphics still exist.
 */
#include "content/ui_kit/follow_tint.h"

namespace content::kit {

void FollowTint::LateUpdate() {
    engine::Graphic* from = source.get();
    engine::Graphic* to = target.get();
    if (from && to && to->tintColor() != from->tintColor()) {
        to->CrossFadeColor(from->tintColor(), 0);
    }
}

}  // namespace content::kit
