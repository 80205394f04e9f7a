/*
 * Passes camera requests from the event bus to the registered controllers through two callback
 * lists, one for enumeration codes and one for strings. The controllers decide for themselves
 * whether they are meant, and the chosen one reports back through SetAsCurrentCamera. The blend
 * time lives in the scene's blender, where controllers read it during a change, so it must be
 * written before the callbacks run.
 */
#include "cutting/camera/camera_manager.h"

#include <stdexcept>

#include "cutting/camera/camera_code_names.h"
#include "cutting/camera/camera_controller.h"
#include "foundation/events/camera_events.h"
#include "platform/debug.h"
#include "platform/engine.h"

namespace Core {

using Events::VN_Events_Camera_CameraChangeEvent;
using Events::VN_Events_Camera_CameraShakeEvent;
using Manager = VN_CameraSystem_CameraManager;

void Manager::SetUpInstance() {
    dontDestroyOnLoad = false;
    if (engine::CameraBrain* blender = CameraBlender()) {
        // Kept before any change can overwrite it in the blender. If it is 2 and a timed change
        // sets 0.5, the next change without a time goes back to 2.
        _defaultBlendTime = blender->defaultBlendTime;
    }
    _cameras.clear();
    SubscribeEvents();
}

void Manager::OnDisable() {
    UnsubscribeEvents();
}

engine::CameraBrain* Manager::CameraBlender() {
    // While no blender has been found, each call searches again, so one that appears later is
    // still picked up.
    if (!_cameraBlender) {
        _cameraBlender = engine().FindObjectOfType<engine::CameraBrain>();
    }
    return _cameraBlender.get();
}

float Manager::CameraChangeTime() {
    engine::CameraBrain* blender = CameraBlender();
    return blender ? blender->defaultBlendTime : 0;
}

void Manager::SetBlendTime(float time) {
    if (engine::CameraBrain* blender = CameraBlender()) {
        blender->defaultBlendTime = time;
    }
}

void Manager::ChangeCamera(Core::CameraCode code) {
    ChangeCamera(code, _defaultBlendTime);
}

void Manager::ChangeCamera(Core::CameraCode code, float time) {
    // This must come before Invoke: the controllers read the blend time inside the callback to
    // decide when to switch themselves off.
    SetBlendTime(time);
    CameraChanged.Invoke(code);
}

void Manager::ChangeCamera(std::string code, float time) {
    SetBlendTime(time);
    CameraChangedWithString.Invoke(std::move(code));
}

void Manager::Shake(float amplitude, float time) {
    // This reads the stored camera directly rather than calling CurrentCamera, so a shake never
    // switches cameras off; with none stored it does nothing.
    if (VN_CameraSystem_CameraController* current = _currentCamera.get()) {
        current->Shake(amplitude, time);
    }
}

VN_CameraSystem_CameraController& Manager::GetCamera(Core::CameraCode code) {
    return GetCamera(CameraCodeString(code));
}

VN_CameraSystem_CameraController& Manager::GetCamera(const std::string& code) {
    auto found = _cameras.find(code);
    // An entry whose controller reference has become empty counts as not registered.
    if (found == _cameras.end() || !found->second) {
        throw std::out_of_range("CAMERA: [" + code + "] no camera registered under this code");
    }
    return *found->second;
}

void Manager::SubscribeCamera(VN_CameraSystem_CameraController* controller) {
    using Controller = VN_CameraSystem_CameraController;
    // OnCameraChange is overloaded, so the cast picks the version that fits each list.
    // UnsubscribeCamera has to name the same pair.
    CameraChanged.AddListener(controller, static_cast<void (Controller::*)(Core::CameraCode)>(
                                              &Controller::OnCameraChange));
    CameraChangedWithString.AddListener(
        controller, static_cast<void (Controller::*)(std::string)>(&Controller::OnCameraChange));
    // Controllers add this count to MinPriority when they take the view, so it must follow the
    // registrations exactly.
    ++CameraCount;
    std::string code = controller->CameraCode();
    // A duplicate is logged but still registered: the later camera takes over the map entry, while
    // both keep receiving changes.
    if (_cameras.count(code) != 0) {
        Debug::LogError(
            "You are trying to add a camera with an id that is already exists. Please change "
            "camera code for camera : " +
            code);
    }
    _cameras[code] = controller;
    engine::CameraBrain* blender = CameraBlender();
    // The camera already on view becomes current at once, so a shake works before any camera
    // change.
    if (blender && blender->ActiveVirtualCamera() == controller->VirtualCamera()) {
        _currentCamera = controller;
    }
}

void Manager::UnsubscribeCamera(VN_CameraSystem_CameraController* controller) {
    using Controller = VN_CameraSystem_CameraController;
    CameraChanged.RemoveListener(controller, static_cast<void (Controller::*)(Core::CameraCode)>(
                                                 &Controller::OnCameraChange));
    CameraChangedWithString.RemoveListener(
        controller, static_cast<void (Controller::*)(std::string)>(&Controller::OnCameraChange));
    --CameraCount;
    // The entry is looked up by the controller's present code, which must therefore be the one it
    // registered with.
    _cameras.erase(controller->CameraCode());
}

void Manager::SetAsCurrentCamera(VN_CameraSystem_CameraController* controller) {
    // An earlier change away may have switched this camera off, and a raised priority alone would
    // not switch it on.
    controller->SetEnabledVirtualCamera(true);
    _currentCamera = controller;
}

VN_CameraSystem_CameraController* Manager::CurrentCamera() {
    if (_currentCamera) {
        return _currentCamera.get();
    }
    engine::CameraBrain* blender = CameraBlender();
    engine::VirtualCamera* active = blender ? blender->ActiveVirtualCamera() : nullptr;
    // The match is made on the virtual camera the blender shows. Without a blender, an active
    // camera or a match, the result is nullptr and no camera is switched off.
    for (const auto& [code, controller] : _cameras) {
        if (controller && active && controller->VirtualCamera() == active) {
            _currentCamera = controller;
            break;
        }
    }
    // Reached only when no current camera was stored, so the others are switched off when the
    // search succeeds and not on later calls that return early.
    if (_currentCamera) {
        for (const auto& [code, controller] : _cameras) {
            if (controller && controller != _currentCamera) {
                controller->SetEnabledVirtualCamera(false);
            }
        }
    }
    return _currentCamera.get();
}

void Manager::SubscribeEvents() {
    // The change event carries three signatures, each needing its own subscription;
    // UnsubscribeEvents must list the same ones.
    VN_Events_Camera_CameraChangeEvent::Subscribe(
        this, static_cast<void (Manager::*)(Core::CameraCode)>(&Manager::ChangeCamera));
    VN_Events_Camera_CameraChangeEvent::Subscribe(
        this, static_cast<void (Manager::*)(Core::CameraCode, float)>(&Manager::ChangeCamera));
    VN_Events_Camera_CameraChangeEvent::Subscribe(
        this, static_cast<void (Manager::*)(std::string, float)>(&Manager::ChangeCamera));
    VN_Events_Camera_CameraShakeEvent::Subscribe(this, &Manager::Shake);
}

void Manager::UnsubscribeEvents() {
    VN_Events_Camera_CameraChangeEvent::Unsubscribe(
        this, static_cast<void (Manager::*)(Core::CameraCode)>(&Manager::ChangeCamera));
    VN_Events_Camera_CameraChangeEvent::Unsubscribe(
        this, static_cast<void (Manager::*)(Core::CameraCode, float)>(&Manager::ChangeCamera));
    VN_Events_Camera_CameraChangeEvent::Unsubscribe(
        this, static_cast<void (Manager::*)(std::string, float)>(&Manager::ChangeCamera));
    VN_Events_Camera_CameraShakeEvent::Unsubscribe(this, &Manager::Shake);
}

}  // namespace Core
