/*
 * Builds a framing from the object's transform, the lens and any active noise, and keeps the
 * camera in the engine's registry while it is enabled. The shake goes into the returned state, so
 * the transform stays unshaken.
 */
#include "platform/vcam/virtual_camera.h"

#include "platform/engine.h"
#include "platform/vcam/camera_noise.h"
#include "platform/vcam/virtual_camera_registry.h"

namespace engine {

CameraState VirtualCamera::State() const {
    CameraState state{transform()->position(), transform()->rotation(), lens};
    CameraNoise* noise = gameObject()->GetComponent<CameraNoise>();
    if (noise && noise->isActiveAndEnabled()) {
        noise->Apply(state);
    }
    return state;
}

void VirtualCamera::OnEnable() {
    // Each enabling brings a new, higher serial, so a camera switched off and on again wins ties.
    _enableSerial = engine().Subsystem<VirtualCameraRegistry>().Add(*this);
}

void VirtualCamera::OnDisable() {
    engine().Subsystem<VirtualCameraRegistry>().Remove(*this);
}

}  // namespace engine
