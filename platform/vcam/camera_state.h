#pragma once
// What a virtual camera asks of the real one: a pose and a lens. Blends mix two of these.

#include "platform/math.h"

namespace engine {

struct LensSettings {
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // On a screen narrower than this width-to-height ratio the view keeps the horizontal
    // field it has at this ratio (the vertical one widens), so what is framed side to side
    // stays in view on tall phones. 0: the vertical field is kept on every screen.
    float fitAspect = 0;
};

// The vertical field of view `lens` asks for on a screen of `aspect` (width over height).
float VerticalFieldOfView(const LensSettings& lens, float aspect);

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
             Lerp(a.lens.farClipPlane, b.lens.farClipPlane, t),
             Lerp(a.lens.fitAspect, b.lens.fitAspect, t)}};
}

}  // namespace engine
