#include "input/input_manager.h"

#include "platform/engine.h"
#include "platform/input/pointer_input.h"
#include "platform/ui/event_system.h"

namespace Core {

void ReadAsset(const engine::AssetReader& reader, InputManagerSettings& out) {
    out.enableUIClick = reader.Bool("enableUIClick");
}

void VN_Input_InputManager::SetUpInstance() {
    enableUIClick = engine().resources().Load<InputManagerSettings>("InputManager").enableUIClick;
}

engine::PointerInput& VN_Input_InputManager::pointer() const {
    return engine().Subsystem<engine::PointerInput>();
}

engine::Camera* VN_Input_InputManager::MainCam() {
    if (!_mainCam) {
        _mainCam = engine::Camera::main();
    }
    return _mainCam.get();
}

engine::Vec2 VN_Input_InputManager::TouchPosition() const {
    return pointer().position();
}

engine::Ray VN_Input_InputManager::GetTouchRay() {
    engine::Camera* camera = MainCam();
    if (!camera) {
        return engine::Ray{};
    }
    return camera->ScreenPointToRay(TouchPosition());
}

void VN_Input_InputManager::Update() {
    const engine::PointerState& state = pointer().state();
    // A press and a release in one frame with the pointer still down: the release ended the
    // previous press, so it goes first, or it would end the press that just began.
    bool releaseFirst = state.downThisFrame && state.upThisFrame && state.held;
    if (releaseFirst) {
        HandleTouch(0, TouchPhase::Ended);
    }
    if (state.downThisFrame) {
        HandleTouch(0, TouchPhase::Began);
    }
    if (state.downThisFrame || state.held) {
        HandleTouch(0, TouchPhase::Moved);
    }
    if (state.upThisFrame && !releaseFirst) {
        HandleTouch(0, TouchPhase::Ended);
    }
}

void VN_Input_InputManager::HandleTouch(int touchFingerId, TouchPhase phase) {
    if (!MainCam()) {
        return;
    }
    switch (phase) {
        case TouchPhase::Ended:
            HandleTouchUp();
            _isTappedUI = false;
            return;
        case TouchPhase::Moved:
            if (!_isTappedUI) {
                HandleTapHold();
            }
            return;
        case TouchPhase::Began:
            if (IsPointerOnUIObject(touchFingerId)) {
                _isTappedUI = true;
                return;
            }
            HandleTouchDown();
            return;
        case TouchPhase::Stationary:
        case TouchPhase::Canceled:
            return;
    }
}

bool VN_Input_InputManager::IsPointerOnUIObject(int /*touchFingerID*/) const {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!events) {
        return false;
    }
    if (enableUIClick) {
        return false;
    }
    // A press is judged where it began, as the UI judged it, so a press the UI took never
    // reaches the game as well.
    return pointer().GetDown() ? events->IsPressOverUI() : events->IsPointerOverUI();
}

void VN_Input_InputManager::HandleTouchDown() {
    Tap.Invoke();
}

void VN_Input_InputManager::HandleTapHold() {
    Hold.Invoke();
}

void VN_Input_InputManager::HandleTouchUp() {
    Up.Invoke();
}

}  // namespace Core
