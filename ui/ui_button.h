#pragma once
// A UI element that is a button: a click reports its id, sounds and runs OnClick, where
// derived buttons put their action.

#include <string>

#include "platform/callback_list.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_handlers.h"
#include "ui/ui_element.h"

namespace Core::UISystem {

class VN_UIComponents_UIButton : public VN_UISystem_UIElement, public engine::PointerClickHandler {
  public:
    // Told the id of every button clicked, whichever it is.
    inline static engine::CallbackList<const std::string&> ButtonClicked;

    // The UI button on the same object, looked up on first use; nullptr when there is none.
    engine::Button* Button();

    // Interactable while showing, not while hiding: a hiding button cannot be tapped during its
    // exit.
    float Show() override;
    float Hide() override;

    // Only while its UI button is interactable: ButtonClicked, the click sound, OnClick.
    void OnPointerClick(engine::PointerEvent& eventData) override;
    virtual void OnClick() {}
    // The click sound, unless this button is silent.
    void ButtonSound();

    bool dontUseSound() const { return _dontUseSound; }
    void set_dontUseSound(bool value) { _dontUseSound = value; }

  private:
    void SetInteractable(bool value);

    bool _dontUseSound = false;
    engine::Ref<engine::Button> _button;
};

}  // namespace Core::UISystem
