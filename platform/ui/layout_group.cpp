#include "platform/ui/layout_group.h"

#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {

float Offset(LayoutAlign align, float free) {
    switch (align) {
        case LayoutAlign::Start:
            return 0;
        case LayoutAlign::Center:
            return free / 2;
        case LayoutAlign::End:
            return free;
    }
    return 0;
}

// Only writes what changed, so a line that stands still does not wake transform watchers.
// `area` is the group's rect, the children's parent rect.
void Put(RectTransform& child, Vec2 position, const Rect& area) {
    if (child.anchorMin() != Vec2{0.5f, 0.5f} || child.anchorMax() != Vec2{0.5f, 0.5f}) {
        Vec2 size = child.rect().size();
        child.set_anchorMin({0.5f, 0.5f});
        child.set_anchorMax({0.5f, 0.5f});
        child.set_sizeDelta(size);
    }
    if (child.pivot() != Vec2{0.5f, 0.5f}) {
        child.set_pivot({0.5f, 0.5f});
    }
    if (child.AnchoredPositionIn(area) != position) {
        child.SetAnchoredPositionIn(area, position);
    }
}

template <class F>
void ForActiveChildren(const Transform& parent, F&& f) {
    for (int i = 0; i < parent.childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(parent.GetChild(i));
        if (child && child->gameObject()->activeSelf()) {
            f(*child);
        }
    }
}

}  // namespace

RectTransform* LayoutGroup::Rect() const {
    return dynamic_cast<RectTransform*>(transform());
}

float LayoutGroup::ContentLength() const {
    RectTransform* self = Rect();
    return ContentLength(self ? self->rect() : engine::Rect{});
}

float LayoutGroup::ContentLength(const engine::Rect& area) const {
    float length = 0;
    int count = 0;
    bool row = axis == LayoutAxis::Horizontal;
    ForActiveChildren(*transform(), [&](RectTransform& child) {
        Vec2 size = child.RectIn(area).size();
        length += row ? size.x : size.y;
        ++count;
    });
    return count > 0 ? length + spacing * static_cast<float>(count - 1) : 0;
}

void LayoutGroup::Arrange() {
    RectTransform* self = Rect();
    if (!self) {
        return;
    }
    bool row = axis == LayoutAxis::Horizontal;
    engine::Rect area = self->rect();
    // The inner area, in the rect's own space (pivot at the origin).
    float x0 = area.x + padding.left, x1 = area.x + area.width - padding.right;
    float y0 = area.y + padding.bottom, y1 = area.y + area.height - padding.top;
    float along = row ? x1 - x0 : y1 - y0;
    // The children's parent rect is `area`: measured once here, not again for each child.
    float cursor = Offset(alongAxis, along - ContentLength(area));
    ForActiveChildren(*transform(), [&](RectTransform& child) {
        Vec2 size = child.RectIn(area).size();
        float length = row ? size.x : size.y, thickness = row ? size.y : size.x;
        float across = Offset(acrossAxis, (row ? y1 - y0 : x1 - x0) - thickness) + thickness / 2;
        float middle = cursor + length / 2;
        Vec2 position = row ? Vec2{x0 + middle, y0 + across} : Vec2{x0 + across, y1 - middle};
        // Children are anchored at the rect's middle, which is off the pivot when the pivot is.
        Put(child, position - area.center(), area);
        cursor += length + spacing;
    });
}

void LayoutGroup::OnEnable() {
    Arrange();
}

void LayoutGroup::LateUpdate() {
    Arrange();
}

}  // namespace engine
