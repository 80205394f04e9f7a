/*
 * Stretches the rect past its parent's edges until it spans the root canvas. Fit measures both in
 * world space, turns the gaps into the parent's units and is repeated in LateUpdate, so the cover
 * follows a parent that moves or resizes.
 */
#include "platform/ui/screen_cover.h"

#include "platform/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void ScreenCover::Fit() {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    auto* parent = rect ? dynamic_cast<RectTransform*>(rect->parent()) : nullptr;
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>(true);
    auto* root = canvas ? dynamic_cast<RectTransform*>(canvas->rootCanvas()->transform()) : nullptr;
    if (!parent || !root || parent->rect().width <= 0) {
        return;
    }
    // Both in world units, then the gaps between them in the parent's own units (UI rects are
    // not rotated, and scale alike both ways).
    auto inner = parent->GetWorldCorners(), outer = root->GetWorldCorners();
    float scale = (inner[2].x - inner[0].x) / parent->rect().width;
    if (!(scale > 0)) {
        return;
    }
    float left = (inner[0].x - outer[0].x) / scale, right = (outer[2].x - inner[2].x) / scale;
    float bottom = (inner[0].y - outer[0].y) / scale, top = (outer[2].y - inner[2].y) / scale;
    Vec2 size{left + right, bottom + top};
    // With gaps of 100 on the left and 0 on the right, the size grows by 100 and the centre shifts
    // by -50, towards the wider gap.
    Vec2 position{(right - left) / 2, (top - bottom) / 2};
    // The anchor and size setters walk the rect transforms below, so an unchanged fit skips them.
    if (rect->anchorMin() == Vec2{0, 0} && rect->anchorMax() == Vec2{1, 1} &&
        rect->sizeDelta() == size && rect->anchoredPosition() == position) {
        return;
    }
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    rect->set_pivot({0.5f, 0.5f});
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(position);
}

void ScreenCover::OnEnable() {
    Fit();
}

void ScreenCover::LateUpdate() {
    Fit();
}

}  // namespace engine
