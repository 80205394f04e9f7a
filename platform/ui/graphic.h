#pragma once
// Something drawn on a canvas that the pointer can hit: the base of images and texts. Its
// colour is the authored one; a button's tint and the canvas groups above it change what is
// drawn (renderedColor) without touching it. Subclasses that override OnEnable, OnDisable or
// Update call these first.

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
  public:
    Color color() const { return _color; }
    void set_color(Color value) { _color = value; }
    // Whether the pointer can hit it; a graphic that is not a target lets the pointer through.
    bool raycastTarget() const { return _raycastTarget; }
    void set_raycastTarget(bool value) { _raycastTarget = value; }

    // Null when its object was made without a rect transform; such a graphic is never hit.
    RectTransform* rectTransform() const;
    // The nearest canvas at or above its object.
    Canvas* canvas() const;

    // The multiplier a button's colour set applies.
    Color tintColor() const { return _tint; }
    // Moves the tint to `target` over `duration` real seconds (at once for 0 or less).
    void CrossFadeColor(Color target, float duration);
    // Colour × tint, with the alpha of the canvas groups above it: what is drawn.
    Color renderedColor() const;

    // Whether the screen point (pixels, origin bottom-left) lands on it: its rect by default.
    virtual bool Raycast(Vec2 screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    friend class GraphicRegistry;
    int _registryIndex = -1;  // where the registry holds it; -1 when it is not there
    mutable RectTransform* _rectTransform = nullptr;
    mutable bool _rectTransformLooked = false;
    Color _color = Color::White();
    bool _raycastTarget = true;
    Color _tint = Color::White();
    Color _tintFrom = Color::White();
    Color _tintTo = Color::White();
    float _tintElapsed = 0;
    float _tintDuration = 0;
};

}  // namespace engine
