#include "platform/vcam/camera_brain.h"

#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/vcam/virtual_camera_registry.h"

namespace engine {

VirtualCamera* CameraBrain::ActiveVirtualCamera() {
    if (!_chosen) {
        _chosen = true;
        _live = engine().Subsystem<VirtualCameraRegistry>().Best();
    }
    return _live.get();
}

float CameraBrain::blendProgress() const {
    return _blend ? std::min(_blend->elapsed / _blend->duration, 1.0f) : 1.0f;
}

void CameraBrain::OnEnable() {
    _hook = engine().AddFrameHook(FrameStage::EndOfFrame, [this] {
        const Clock& clock = engine().clock();
        ManualUpdate(ignoreTimeScale ? clock.unscaledDeltaTime : clock.deltaTime);
    });
}

void CameraBrain::OnDisable() {
    engine().RemoveFrameHook(_hook);
    _hook = 0;
}

bool CameraBrain::Choose(VirtualCamera* best) {
    if (!_chosen) {
        _chosen = true;
        _live = best;
        return false;
    }
    if (best == _live.get()) {
        return false;
    }
    if (best && _hasOutput && defaultBlendTime > 0) {
        // A blend cut off by another change starts the next one from the view as it stands.
        Blend next;
        next.from = _blend ? Ref<VirtualCamera>() : _live;
        next.fromState = _output;
        next.duration = defaultBlendTime;
        _blend = next;
    } else {
        _blend.reset();
    }
    _live = best;
    return _blend.has_value();
}

void CameraBrain::ManualUpdate(float seconds) {
    // A blend shows its start on the frame it begins; its clock runs from the next one.
    bool started = Choose(engine().Subsystem<VirtualCameraRegistry>().Best());
    VirtualCamera* live = _live.get();
    if (!live) {
        _blend.reset();  // nothing to show: the view stays where it is
        return;
    }
    CameraState target = live->State();
    if (!_blend) {
        Apply(target);
        return;
    }
    if (VirtualCamera* from = _blend->from.get(); from && from->isActiveAndEnabled()) {
        _blend->fromState = from->State();
    }
    if (!started) {
        _blend->elapsed += seconds;
    }
    float t = blendProgress();
    // Frame times summed in floats fall a hair short: a one-second blend at 60 frames per
    // second must still end on its sixtieth frame.
    if (t >= 1 - 1e-5f) {
        _blend.reset();
        Apply(target);
        return;
    }
    Apply(BlendStates(_blend->fromState, target, Evaluate(blendEase, t)));
}

void CameraBrain::Apply(const CameraState& state) {
    _output = state;
    _hasOutput = true;
    transform()->set_position(state.position);
    transform()->set_rotation(state.rotation);
    if (Camera* camera = gameObject()->GetComponent<Camera>()) {
        camera->fieldOfView = VerticalFieldOfView(state.lens, camera->aspect());
        camera->nearClipPlane = state.lens.nearClipPlane;
        camera->farClipPlane = state.lens.farClipPlane;
    }
}

}  // namespace engine
