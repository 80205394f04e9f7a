#pragma once
// Knows every registered virtual camera by string code and switches the view: a change sets
// the blender's blend time, then reaches every registered camera, and the chosen one takes
// the highest priority. It answers the camera events of the bus.
#include <map>
#include <string>
#include <string_view>

#include "foundation/events/camera_code.h"
#include "foundation/events/event_listener.h"
#include "foundation/singleton.h"
#include "platform/callback_list.h"
#include "platform/object.h"
#include "platform/vcam/camera_brain.h"

namespace Core {

class VN_CameraSystem_CameraController;

class VN_CameraSystem_CameraManager
    : public VN_Patterns_SingletonMono<VN_CameraSystem_CameraManager>,
      public VN_EventSystem_IEventSubscriber {
  public:
    static constexpr std::string_view kFullTypeName = "Core.VN_CameraSystem_CameraManager";

    engine::CallbackList<Core::CameraCode> CameraChanged;
    engine::CallbackList<std::string> CameraChangedWithString;
    int CameraCount = 0;

    // The scene's camera blender, found on first use; nullptr when the scene has none.
    engine::CameraBrain* CameraBlender();
    // The blender's current default blend time (0 without a blender).
    float CameraChangeTime();
    // The live camera; when none is known yet, the registered one the blender shows, and the
    // other registered cameras are switched off.
    VN_CameraSystem_CameraController* CurrentCamera();

    void ChangeCamera(Core::CameraCode code);
    void ChangeCamera(Core::CameraCode code, float time);
    void ChangeCamera(std::string code, float time);
    void Shake(float amplitude, float time);
    // The camera registered under the code; std::out_of_range when there is none.
    VN_CameraSystem_CameraController& GetCamera(Core::CameraCode code);
    VN_CameraSystem_CameraController& GetCamera(const std::string& code);
    void SubscribeCamera(VN_CameraSystem_CameraController* controller);
    void UnsubscribeCamera(VN_CameraSystem_CameraController* controller);
    void SetAsCurrentCamera(VN_CameraSystem_CameraController* controller);

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void SetUpInstance() override;
    void OnDisable() override;

  private:
    void SetBlendTime(float time);

    engine::Ref<engine::CameraBrain> _cameraBlender;
    float _defaultBlendTime = 0;
    std::map<std::string, engine::Ref<VN_CameraSystem_CameraController>> _cameras;
    engine::Ref<VN_CameraSystem_CameraController> _currentCamera;
};

}  // namespace Core
