#include "platform/ui/rect_transform.h"

#include <utility>
#include <vector>

#include "platform/game_object.h"
#include "platform/ui/canvas.h"

namespace engine {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

// Rect transforms below `self` whose rect depends on it, parents before children.
void CollectDependents(RectTransform& self, std::vector<std::pair<RectTransform*, Vec2>>& out) {
    out.emplace_back(&self, self.anchoredPosition());
    for (int i = 0; i < self.childCount(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(self.GetChild(i))) {
            CollectDependents(*child, out);
        }
    }
}

// Moves two world points into `t`'s space in one walk down from the root; false when a scale
// of zero in x or y on the way flattens the plane to a line.
bool IntoLocalSpace(const Transform& t, Vec3& a, Vec3& b) {
    if (Transform* p = t.parent(); p && !IntoLocalSpace(*p, a, b)) {
        return false;
    }
    Vec3 scale = t.localScale();
    if (scale.x == 0 || scale.y == 0) {
        return false;
    }
    Quat inverse = t.localRotation().Inverse();
    Vec3 position = t.localPosition();
    a = inverse * (a - position);
    b = inverse * (b - position);
    a = {a.x / scale.x, a.y / scale.y, scale.z == 0 ? 0 : a.z / scale.z};
    b = {b.x / scale.x, b.y / scale.y, scale.z == 0 ? 0 : b.z / scale.z};
    return true;
}
}  // namespace

RectTransform* RectTransform::ParentRectTransform() const {
    Transform* p = parent();
    if (!p) {
        return nullptr;
    }
    // Instance ids are never reused, so a new parent at an old address is still noticed.
    if (p->GetInstanceID() != _parentId) {
        _parentId = p->GetInstanceID();
        _parentRect = dynamic_cast<RectTransform*>(p);
    }
    return _parentRect;
}

Rect RectTransform::ParentRect() const {
    RectTransform* parentRect = ParentRectTransform();
    return parentRect ? parentRect->rect() : Rect{};
}

Vec2 RectTransform::AnchorReference(const Rect& parent) const {
    Vec2 low = parent.min() + Mul(parent.size(), _anchorMin);
    Vec2 high = parent.min() + Mul(parent.size(), _anchorMax);
    return low + Mul(high - low, _pivot);
}

template <class F>
void RectTransform::ChangeRect(F change) {
    std::vector<std::pair<RectTransform*, Vec2>> kept;
    CollectDependents(*this, kept);
    change();
    for (auto& [rt, anchored] : kept) {
        rt->set_anchoredPosition(anchored);
    }
}

void RectTransform::set_anchorMin(Vec2 value) {
    ChangeRect([&] { _anchorMin = value; });
}

void RectTransform::set_anchorMax(Vec2 value) {
    ChangeRect([&] { _anchorMax = value; });
}

void RectTransform::set_pivot(Vec2 value) {
    ChangeRect([&] { _pivot = value; });
}

void RectTransform::set_sizeDelta(Vec2 value) {
    ChangeRect([&] { _sizeDelta = value; });
}

Vec2 RectTransform::anchoredPosition() const {
    return AnchoredPositionIn(ParentRect());
}

void RectTransform::set_anchoredPosition(Vec2 value) {
    SetAnchoredPositionIn(ParentRect(), value);
}

Vec2 RectTransform::AnchoredPositionIn(const Rect& parentRect) const {
    Vec3 local = localPosition();
    return Vec2{local.x, local.y} - AnchorReference(parentRect);
}

void RectTransform::SetAnchoredPositionIn(const Rect& parentRect, Vec2 value) {
    Vec2 place = AnchorReference(parentRect) + value;
    set_localPosition({place.x, place.y, localPosition().z});
}

Rect RectTransform::rect() const {
    if (_canvas && !parent()) {
        _canvas->FitToScreen();  // a screen canvas's rect is the screen's
    }
    return RectIn(ParentRect());
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    Vec2 size = Mul(parentRect.size(), _anchorMax - _anchorMin) + _sizeDelta;
    return Rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(Vec2 size) {
    Vec2 span = Mul(ParentRect().size(), _anchorMax - _anchorMin);
    set_sizeDelta(size - span);
}

// Measuring the rect first fits the screen canvas above, before world values are read.

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    return {TransformPoint({r.x, r.y, 0}), TransformPoint({r.x, r.y + r.height, 0}),
            TransformPoint({r.x + r.width, r.y + r.height, 0}),
            TransformPoint({r.x + r.width, r.y, 0})};
}

Vec2 RectTransform::screenPosition() const {
    rect();
    Vec3 world = position();
    return {world.x, world.y};
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    Rect r = rect();
    // The screen looks along +z: take two points on the line through the screen point into
    // this rect's space and meet its plane (z = 0) there.
    Vec3 a{screenPoint.x, screenPoint.y, 0};
    Vec3 b{screenPoint.x, screenPoint.y, 1};
    if (!IntoLocalSpace(*this, a, b)) {
        return false;  // a collapsed rect (a grow animation at its start) covers nothing
    }
    Vec3 along = b - a;
    Vec3 local = a;
    if (std::fabs(along.z) >= 1e-6f) {
        local = a - along * (a.z / along.z);
    } else if (along.x * along.x + along.y * along.y > 1e-12f) {
        return false;  // seen edge-on
    }
    // else a depth scale of zero above squashed the line to a point: the rect faces the screen.
    return r.Contains({local.x, local.y});
}

}  // namespace engine
