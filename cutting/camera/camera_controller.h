#pragma once
// On each virtual camera: registers it with the camera manager under its string code while
// enabled, and takes or gives up the view when a camera change reaches it.
#include <string>

#include "foundation/events/camera_code.h"
#include "foundation/events/event_listener.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/vcam/camera_noise.h"
#include "platform/vcam/virtual_camera.h"

namespace Core {

class VN_CameraSystem_CameraManager;

class VN_CameraSystem_CameraController : public VN_EventSystem_EventListener {
  public:
    static constexpr int MinPriority = 10;

    Core::CameraCode cameraCode = Core::CameraCode::Main;
    // The free-form code when useString; else set from cameraCode when created.
    std::string cameraCodeAsString;
    bool useString = false;
    engine::Ref<engine::CameraNoise> _noise;  // authored: the shake's noise
    float _defaultFrequency = 0;              // authored: the noise gain after a shake

    std::string CameraCode() const;
    // The virtual camera on the same object, fetched on first use.
    engine::VirtualCamera* VirtualCamera();
    int Priority();
    void set_Priority(int priority);

    void OnCameraChange(std::string code);
    void OnCameraChange(Core::CameraCode code);
    void SendChangeEvent(float time);
    void SetEnabledVirtualCamera(bool enabled);
    // Switches the virtual camera off `delay` game seconds from now, if this is enabled.
    void HandleDisabling(float delay);
    void Shake(float amplitude, float time);

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void Awake() override;

  private:
    engine::Ref<engine::VirtualCamera> _camera;
    engine::Ref<VN_CameraSystem_CameraManager> _cameraManager;
    engine::RoutineHandle _disabling;
};

}  // namespace Core
