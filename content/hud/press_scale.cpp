/*
 * Shrinks a button on press and springs it back on release through one tween handle, so each new
 * tween first kills the one before it and the two never fight over the scale.
 */
#include "content/hud/press_scale.h"

#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/button.h"

namespace content {

void PressScale::OnPointerDown(engine::PointerEvent&) {
    // A button that cannot be used returns before _pressed is set, so this press starts no
    // spring-back on release either.
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (button && !button->interactable()) {
        return;
    }
    _pressed = true;
    _tween.Kill();
    _tween =
        engine::TweenScale(*transform(), pressedScale, pressSeconds).SetEase(engine::Ease::OutQuad);
}

void PressScale::OnPointerUp(engine::PointerEvent&) {
    if (!_pressed) {
        return;
    }
    _pressed = false;
    _tween.Kill();
    _tween = engine::TweenScale(*transform(), 1.0f, releaseSeconds).SetEase(engine::Ease::OutBack);
}

void PressScale::OnDisable() {
    // Switched off mid-press, it must not come back shrunk.
    _tween.Kill();
    _pressed = false;
    transform()->set_localScale(engine::Vec3::One());
}

}  // namespace content
