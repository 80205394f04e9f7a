#pragma once
// The placement of a UI object: a rectangle relative to its parent's rectangle. The anchors
// are fractions of the parent rect (min and max corners); anchoredPosition places the pivot
// relative to the anchors' reference point; sizeDelta is the size beyond the anchors' span.
// It keeps its anchoredPosition and sizeDelta when its parent's rect changes, as layouts that
// are pinned to an edge of the screen need. Make one with engine.CreateObjectWith<RectTransform>;
// like any transform it starts at its parent's local origin until it is placed.
// Under a screen canvas world units are screen pixels (origin bottom-left).

#include <array>

#include "platform/math.h"
#include "platform/transform.h"
#include "platform/ui/rect.h"

namespace engine {

class Canvas;

class RectTransform : public Transform {
  public:
    RectTransform() = default;

    Vec2 anchorMin() const { return _anchorMin; }
    void set_anchorMin(Vec2 value);
    Vec2 anchorMax() const { return _anchorMax; }
    void set_anchorMax(Vec2 value);
    Vec2 pivot() const { return _pivot; }
    void set_pivot(Vec2 value);
    Vec2 sizeDelta() const { return _sizeDelta; }
    void set_sizeDelta(Vec2 value);
    // Read from and written to the local position, so moving the transform moves it too.
    Vec2 anchoredPosition() const;
    void set_anchoredPosition(Vec2 value);

    // The area in this object's own space (the pivot at the origin).
    Rect rect() const;
    // rect(), anchoredPosition() and set_anchoredPosition() given the parent's rect, for callers
    // that measured it already (a layout placing every child of one rect).
    Rect RectIn(const Rect& parentRect) const;
    Vec2 AnchoredPositionIn(const Rect& parentRect) const;
    void SetAnchoredPositionIn(const Rect& parentRect, Vec2 value);
    // Sets sizeDelta so that the rect has `size`, whatever the anchors.
    void SetSize(Vec2 size);
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<Vec3, 4> GetWorldCorners() const;
    // The pivot's position on the screen (world x and y under a screen canvas).
    Vec2 screenPosition() const;
    // Whether the screen point lies on the rect, seen straight down the screen's depth axis.
    bool ContainsScreenPoint(Vec2 screenPoint) const;

  private:
    friend class Canvas;

    // The parent if it is a rect transform. Remembered by the parent's id: measuring walks
    // up the tree on every call, and type checks dominate the cost of a ray-cast otherwise.
    RectTransform* ParentRectTransform() const;
    // The parent's rect in the parent's space; an empty rect at the origin without one.
    Rect ParentRect() const;
    // Runs `change` on this rect, then restores the anchored positions of this object and of
    // every rect transform below it, whose places depend on this rect.
    template <class F>
    void ChangeRect(F change);
    Vec2 AnchorReference(const Rect& parent) const;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100, 100};
    mutable int _parentId = 0;
    mutable RectTransform* _parentRect = nullptr;
    // The canvas on this object, set while it exists; it fits this rect to the screen.
    Canvas* _canvas = nullptr;
};

}  // namespace engine
