#pragma once
// Camera changes by code (at once or with a blend time) or by free-form string code, and
// camera shakes. The camera manager subscribes one handler per form.

#include <string>

#include "foundation/events/camera_code.h"
#include "foundation/events/typed_event.h"

namespace Core::Events {

MORVANE_TYPED_EVENT(VN_Events_Camera_CameraChangeEvent, "Core.Events", void(CameraCode cameraCode),
                    void(CameraCode cameraCode, float time),
                    void(std::string cameraCode, float time));
MORVANE_TYPED_EVENT(VN_Events_Camera_CameraShakeEvent, "Core.Events",
                    void(float strength, float duration));

}  // namespace Core::Events
