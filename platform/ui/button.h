#pragma once
// A tappable control: a click on it runs its onClick listeners while it is interactable (its
// own flag, and every canvas group above it). It tints its target graphic (by default the
// graphic on its object) with the colour of its state: normal, highlighted (the pointer over
// it), pressed or disabled. Canvas groups tell it when they change; after moving a button
// under another group, RefreshState updates the tint.

#include "platform/callback_list.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/color_set.h"
#include "platform/ui/pointer_handlers.h"

namespace engine {

class Graphic;

enum class ButtonTransition { None, ColorTint };

class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler {
  public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable() const { return _interactable; }
    void set_interactable(bool value);
    // The own flag, the component enabled on an active object, and the canvas groups above.
    bool IsInteractable() const;

    const ColorSet& colors() const { return _colors; }
    void set_colors(const ColorSet& value);
    ButtonTransition transition() const { return _transition; }
    void set_transition(ButtonTransition value) { _transition = value; }
    Graphic* targetGraphic() const { return _targetGraphic.get(); }
    void set_targetGraphic(Graphic* value);

    // Run in order, over a copy, on each click while interactable.
    CallbackList<> onClick;
    // Run on each click while the button is shown but not interactable (a greyed button
    // tapped), so it can answer with a refusal instead of nothing.
    CallbackList<> onRefusedClick;

    State currentState() const;
    // Tints the target for the current state if that changed.
    void RefreshState() { ApplyState(false); }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ApplyState(bool instant);

    bool _interactable = true;
    ColorSet _colors;
    ButtonTransition _transition = ButtonTransition::ColorTint;
    Ref<Graphic> _targetGraphic;
    bool _pointerDown = false;
    bool _pointerInside = false;
    bool _stateApplied = false;
    State _appliedState = State::Normal;
};

}  // namespace engine
