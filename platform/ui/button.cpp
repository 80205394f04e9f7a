/*
 * Turns pointer events, interactability and enabling into one visual state, and runs the click
 * listeners only while the button is interactable. The handlers and most setters change a field
 * and then call ApplyState, which works out the state afresh through currentState and fades the
 * target graphic only when that state differs from the one last applied. Clearing _stateApplied
 * makes the next call tint again even in an unchanged state, as a new colour set or target needs.
 */
#include "platform/ui/button.h"

#include "platform/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace engine {

void Button::set_interactable(bool value) {
    _interactable = value;
    ApplyState(false);
}

bool Button::IsInteractable() const {
    return _interactable && isActiveAndEnabled() &&
           CanvasGroup::Inherited(*gameObject()).interactable;
}

void Button::set_colors(const ColorSet& value) {
    _colors = value;
    _stateApplied = false;
    ApplyState(false);
}

void Button::set_targetGraphic(Graphic* value) {
    _targetGraphic = value;
    _stateApplied = false;
    ApplyState(true);
}

Button::State Button::currentState() const {
    if (!IsInteractable()) {
        return State::Disabled;
    }
    // Pressed needs the pointer both down and inside: sliding off a held button shows Normal, and
    // coming back shows Pressed again.
    if (_pointerDown && _pointerInside) {
        return State::Pressed;
    }
    return _pointerInside ? State::Highlighted : State::Normal;
}

void Button::ApplyState(bool instant) {
    if (!isActiveAndEnabled()) {
        return;
    }
    State state = currentState();
    if (_stateApplied && state == _appliedState) {
        return;
    }
    _stateApplied = true;
    _appliedState = state;
    Graphic* target = _targetGraphic.get();
    if (!target || _transition != ButtonTransition::ColorTint) {
        return;
    }
    Color tint = state == State::Disabled      ? _colors.disabledColor
                 : state == State::Pressed     ? _colors.pressedColor
                 : state == State::Highlighted ? _colors.highlightedColor
                                               : _colors.normalColor;
    // The multiplier scales alpha too: with 2, the default disabled alpha of 0.5 becomes 1.
    float m = _colors.colorMultiplier;
    target->CrossFadeColor({tint.r * m, tint.g * m, tint.b * m, tint.a * m},
                           instant ? 0 : _colors.fadeDuration);
}

void Button::OnPointerDown(PointerEvent&) {
    _pointerDown = true;
    ApplyState(false);
}

void Button::OnPointerUp(PointerEvent&) {
    _pointerDown = false;
    ApplyState(false);
}

void Button::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) {
        if (isActiveAndEnabled()) {
            onRefusedClick.Invoke();
        }
        return;
    }
    onClick.Invoke();
}

void Button::OnPointerEnter(PointerEvent&) {
    _pointerInside = true;
    ApplyState(false);
}

void Button::OnPointerExit(PointerEvent&) {
    _pointerInside = false;
    ApplyState(false);
}

void Button::Awake() {
    if (!_targetGraphic) {
        _targetGraphic = gameObject()->GetComponent<Graphic>();
    }
}

void Button::OnEnable() {
    _stateApplied = false;
    ApplyState(true);
}

void Button::OnDisable() {
    // The event system delivers only to enabled handlers, so an up or exit that comes while the
    // button is disabled would be missed and leave these flags stuck.
    _pointerDown = false;
    _pointerInside = false;
    _stateApplied = false;
    if (Graphic* target = _targetGraphic.get();
        target && _transition == ButtonTransition::ColorTint) {
        target->CrossFadeColor(Color::White(), 0);
    }
}

}  // namespace engine
