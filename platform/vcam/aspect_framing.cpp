/*
 * Picks the authored framings on either side of the screen's ratio, blends them and writes the
 * result to the object's transform and, if there is one, the virtual camera's lens.
 */
#include "platform/vcam/aspect_framing.h"

#include "platform/engine.h"
#include "platform/vcam/virtual_camera.h"

namespace engine {

ShapeFraming FramingForAspect(const std::vector<ShapeFraming>& framings, float aspect) {
    // The nearest authored shapes at or below the ratio and above it.
    const ShapeFraming* narrow = nullptr;
    const ShapeFraming* wide = nullptr;
    for (const ShapeFraming& framing : framings) {
        if (framing.aspect <= aspect) {
            if (!narrow || framing.aspect > narrow->aspect) {
                narrow = &framing;
            }
        } else if (!wide || framing.aspect < wide->aspect) {
            wide = &framing;
        }
    }
    // Outside the authored range one side is missing, and the nearest framing is returned whole,
    // with its own aspect.
    if (!narrow || !wide) {
        return narrow ? *narrow : wide ? *wide : ShapeFraming{};
    }
    // The divisor is above zero, as narrow <= aspect < wide. Shapes at 0.5 and 0.75 on a 0.6
    // screen give t = 0.4.
    float t = (aspect - narrow->aspect) / (wide->aspect - narrow->aspect);
    return {aspect, Lerp(narrow->position, wide->position, t),
            Slerp(narrow->rotation, wide->rotation, t),
            Lerp(narrow->fieldOfView, wide->fieldOfView, t)};
}

void AspectFraming::Apply() {
    const ScreenInfo& screen = engine().screen();
    // Without framings the pose is left alone; a zero height would break the division.
    if (framings.empty() || screen.height <= 0) {
        return;
    }
    ShapeFraming framing = FramingForAspect(
        framings, static_cast<float>(screen.width) / static_cast<float>(screen.height));
    transform()->set_position(framing.position);
    transform()->set_rotation(framing.rotation);
    if (auto* camera = gameObject()->GetComponent<VirtualCamera>()) {
        camera->lens.fieldOfView = framing.fieldOfView;
    }
}

}  // namespace engine
