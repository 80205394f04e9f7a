/*
 * Gates clicks by the button component's interactable state, which Show and Hide set before they
 * hand over to the base element. A click that passes goes to the shared list, then the sound, then
 * OnClick.
 */
#include "ui/ui_button.h"

#include "platform/debug.h"
#include "platform/game_object.h"
#include "ui/click_sound.h"

namespace Core::UISystem {

engine::Button* VN_UIComponents_UIButton::Button() {
    // A lookup that found nothing is tried again on the next call.
    if (!_button) {
        _button = gameObject()->GetComponent<engine::Button>();
    }
    return _button.get();
}

void VN_UIComponents_UIButton::SetInteractable(bool value) {
    if (engine::Button* button = Button()) {
        button->set_interactable(value);
    } else {
        Debug::LogError("UI: [" + gameObject()->name() + "] UI button has no button to switch");
    }
}

float VN_UIComponents_UIButton::Show() {
    SetInteractable(true);
    return VN_UISystem_UIElement::Show();
}

float VN_UIComponents_UIButton::Hide() {
    // Comes first because the object stays active until the exit ends.
    SetInteractable(false);
    return VN_UISystem_UIElement::Hide();
}

void VN_UIComponents_UIButton::OnPointerClick(engine::PointerEvent&) {
    engine::Button* button = Button();
    if (!button || !button->IsInteractable()) {
        return;
    }
    ButtonClicked.Invoke(GetID());
    ButtonSound();
    OnClick();
}

void VN_UIComponents_UIButton::ButtonSound() {
    if (!_dontUseSound) {
        PlayClickSound();
    }
}

}  // namespace Core::UISystem
