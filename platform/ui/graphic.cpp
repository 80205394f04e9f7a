/*
 * Keeps a graphic listed for ray-casts while it is enabled and works out the colour it is drawn
 * in. CrossFadeColor only records where a fade starts, ends and how long it lasts; Update then
 * moves the tint along it, and renderedColor reads whatever the tint is at that moment. A tint
 * duration of 0 means that no fade is running.
 */
#include "platform/ui/graphic.h"

#include "platform/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic_registry.h"
#include "platform/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    // An object keeps its transform for life; ray-casts ask for it constantly.
    if (!_rectTransformLooked) {
        _rectTransform = dynamic_cast<RectTransform*>(transform());
        // Set even when the cast gives null, so an object without a rect transform is not cast
        // again.
        _rectTransformLooked = true;
    }
    return _rectTransform;
}

Canvas* Graphic::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>(true);
}

void Graphic::CrossFadeColor(Color target, float duration) {
    if (duration <= 0) {
        _tint = _tintFrom = _tintTo = target;
        _tintDuration = 0;
        return;
    }
    // Starts from the tint as it stands, so a fade that interrupts another does not jump.
    _tintFrom = _tint;
    _tintTo = target;
    _tintElapsed = 0;
    _tintDuration = duration;
}

Color Graphic::renderedColor() const {
    float groupAlpha = CanvasGroup::Inherited(*gameObject()).alpha;
    return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b,
            _color.a * _tint.a * groupAlpha};
}

bool Graphic::Raycast(Vec2 screenPoint) const {
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsScreenPoint(screenPoint);
}

void Graphic::OnEnable() {
    engine().Subsystem<GraphicRegistry>().Add(this);
}

void Graphic::OnDisable() {
    engine().Subsystem<GraphicRegistry>().Remove(this);
}

void Graphic::Update() {
    if (_tintDuration <= 0) {
        return;
    }
    // Buttons keep their feedback while the game is paused: real time.
    _tintElapsed += engine().clock().unscaledDeltaTime;
    float t = Clamp01(_tintElapsed / _tintDuration);
    _tint = t >= 1 ? _tintTo : Lerp(_tintFrom, _tintTo, t);
    if (t >= 1) {
        _tintDuration = 0;
    }
}

}  // namespace engine
