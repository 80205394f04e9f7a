#include "input/input_handler.h"

#include "input/input_manager.h"

namespace Core {

VN_Input_InputManager* VN_Input_InputHandler::InputManager() const {
    return VN_Input_InputManager::Instance();
}

void VN_Input_InputHandler::SubscribeEvents() {
    // A handler in a scene without a manager would never hear the finger.
    InputManager();
    VN_Input_InputManager::Tap.AddListener(this, &VN_Input_InputHandler::HandleTap);
    VN_Input_InputManager::Up.AddListener(this, &VN_Input_InputHandler::HandleTapUp);
    VN_Input_InputManager::Hold.AddListener(this, &VN_Input_InputHandler::HandleTapHold);
}

void VN_Input_InputHandler::UnsubscribeEvents() {
    VN_Input_InputManager::Tap.RemoveListener(this, &VN_Input_InputHandler::HandleTap);
    VN_Input_InputManager::Up.RemoveListener(this, &VN_Input_InputHandler::HandleTapUp);
    VN_Input_InputManager::Hold.RemoveListener(this, &VN_Input_InputHandler::HandleTapHold);
    // A handler switched off mid-gesture hears no release: its gesture ends here, quietly,
    // or it would resume a stale one at the next press.
    _isTapped = false;
}

void VN_Input_InputHandler::HandleTap() {
    if (!CanTap()) {
        return;
    }
    _isTapped = true;
    OnTap();
}

void VN_Input_InputHandler::HandleTapHold() {
    bool can = CanTap();
    if (can && _isTapped) {
        OnTapHold();
    } else if (can) {
        HandleTap();  // the gesture starts late, in mid-press
    } else if (_isTapped) {
        HandleTapUp();  // the gesture ends early
    }
}

void VN_Input_InputHandler::HandleTapUp() {
    if (!_isTapped) {
        return;
    }
    OnTapUp();
    _isTapped = false;
}

}  // namespace Core
