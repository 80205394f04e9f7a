#pragma once
// What a virtual camera asks of the real one: a pose and a lens. Blends mix two of these.

#include "platform/math.h"

namespace engine {

struct LensSettings {
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
};

struct CameraState {
    Vec3 position;
    Quat rotation;
    LensSettings lens;
};

// `a` at 0, `b` at 1: positions and lenses straight, rotations along the shorter arc.
inline CameraState BlendStates(const CameraState& a, const CameraState& b, float t) {
    return {Lerp(a.position, b.position, t),
            Slerp(a.rotation, b.rotation, t),
            {Lerp(a.lens.fieldOfView, b.lens.fieldOfView, t),
             Lerp(a.lens.nearClipPlane, b.lens.nearClipPlane, t),
             Lerp(a.lens.farClipPlane, b.lens.farClipPlane, t)}};
}

}  // namespace engine
