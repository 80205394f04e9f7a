/*
 * Reacts to the camera manager's change callbacks by comparing the requested code with its own. A
 * match raises the virtual camera's priority and makes it current; a mismatch lowers the priority
 * and switches the camera off after the blend. Both steps need the manager reference that Awake
 * fetches, as does registration. Delayed work runs as routines and is skipped while the component
 * is inactive.
 */
#include "cutting/camera/camera_controller.h"

#include <algorithm>

#include "cutting/camera/camera_code_names.h"
#include "cutting/camera/camera_manager.h"
#include "foundation/events/camera_events.h"
#include "platform/game_object.h"

namespace Core {

using Controller = VN_CameraSystem_CameraController;

void Controller::Awake() {
    _cameraManager = VN_CameraSystem_CameraManager::Instance();
    // SendChangeEvent sends this field as it stands, so it has to be filled for cameras that use
    // the enumeration too.
    if (!useString) {
        cameraCodeAsString = CameraCodeString(cameraCode);
    }
}

std::string Controller::CameraCode() const {
    return useString ? cameraCodeAsString : CameraCodeString(cameraCode);
}

engine::VirtualCamera* Controller::VirtualCamera() {
    if (!_camera) {
        _camera = gameObject()->GetComponent<engine::VirtualCamera>();
    }
    return _camera.get();
}

int Controller::Priority() {
    engine::VirtualCamera* camera = VirtualCamera();
    return camera ? camera->priority : 0;
}

void Controller::set_Priority(int priority) {
    if (engine::VirtualCamera* camera = VirtualCamera()) {
        camera->priority = priority;
    }
}

// The code is compared as a string, so a camera with useString also answers an enumeration change
// if its text is, for example, "Core.CameraCodeDual". The type is written Core::CameraCode because
// the member function CameraCode hides it inside the class.
void Controller::OnCameraChange(Core::CameraCode code) {
    OnCameraChange(CameraCodeString(code));
}

void Controller::OnCameraChange(std::string code) {
    VN_CameraSystem_CameraManager* manager = _cameraManager.get();
    if (!manager) {
        return;
    }
    if (code == CameraCode()) {
        // A switch-off still pending from an earlier change away would take the view again.
        StopRoutine(_disabling);
        // With three cameras the chosen one gets 3 + 10 = 13. At the next change it drops to 12
        // while the new choice gets 13, so recently used cameras rank above older ones, down to
        // the floor of 10.
        set_Priority(manager->CameraCount + MinPriority);
        manager->SetAsCurrentCamera(this);
        return;
    }
    engine::VirtualCamera* camera = VirtualCamera();
    // The outgoing camera stays on for the length of the blend, since the view is still moving
    // away from it. A camera already off needs no routine.
    if (camera && camera->enabled()) {
        HandleDisabling(manager->CameraChangeTime());
    }
    set_Priority(std::max(Priority() - 1, MinPriority));
}

void Controller::SendChangeEvent(float time) {
    Events::VN_Events_Camera_CameraChangeEvent::Send(cameraCodeAsString, time);
}

void Controller::SetEnabledVirtualCamera(bool enabled) {
    if (engine::VirtualCamera* camera = VirtualCamera()) {
        camera->set_enabled(enabled);
    }
}

void Controller::HandleDisabling(float delay) {
    if (!isActiveAndEnabled()) {
        return;
    }
    // A newer request replaces the pending one, so the delay counts from the latest change.
    StopRoutine(_disabling);
    _disabling = StartRoutine(engine::Steps({
        [delay] { return engine::Wait::Seconds(delay); },
        [this] {
            SetEnabledVirtualCamera(false);
            return engine::Wait::Done();
        },
    }));
}

void Controller::Shake(float amplitude, float time) {
    if (!isActiveAndEnabled()) {
        return;
    }
    StartRoutine(engine::Steps({
        [this, amplitude, time] {
            if (_noise) {
                _noise->amplitudeGain = amplitude;
            }
            return engine::Wait::Seconds(time);
        },
        [this] {
            if (_noise) {
                // The gain returns to the authored value, not to whatever it was before the shake.
                _noise->amplitudeGain = _defaultFrequency;
            }
            return engine::Wait::Done();
        },
    }));
}

void Controller::SubscribeEvents() {
    if (VN_CameraSystem_CameraManager* manager = _cameraManager.get()) {
        manager->SubscribeCamera(this);
    }
}

void Controller::UnsubscribeEvents() {
    if (VN_CameraSystem_CameraManager* manager = _cameraManager.get()) {
        manager->UnsubscribeCamera(this);
    }
}

}  // namespace Core
