/*
 * Widens the vertical field of view on screens narrower than the lens's fitAspect.
 */
#include "platform/vcam/camera_state.h"

#include <cmath>

namespace engine {

float VerticalFieldOfView(const LensSettings& lens, float aspect) {
    if (lens.fitAspect <= 0 || aspect <= 0 || aspect >= lens.fitAspect) {
        return lens.fieldOfView;
    }
    // For 60 degrees, fitAspect 1 and aspect 0.5: 0.577 * 1 / 0.5 = 1.155, which gives about 98
    // degrees.
    float halfHeight = std::tan(lens.fieldOfView * kDegToRad * 0.5f) * lens.fitAspect / aspect;
    return 2 * std::atan(halfHeight) / kDegToRad;
}

}  // namespace engine
