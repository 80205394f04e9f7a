#pragma once
// One virtual camera framed for several screen shapes: a pose and a lens field authored per
// width-to-height ratio, the object's pose and its virtual camera's field following the
// screen's ratio, blended between the two nearest shapes. A tall phone can so look more
// steeply down on what a 3:4 tablet sees from the side, instead of only widening the view.

#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

struct ShapeFraming {
    float aspect = 0;  // width over height of the screen this framing is for
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60;  // as the virtual camera's lens takes it
};

// The framing for a screen of `aspect`: straight between the two authored shapes it lies
// between, the nearest one's beyond the widest or the narrowest. `framings` in any order; an
// empty list gives a default framing.
ShapeFraming FramingForAspect(const std::vector<ShapeFraming>& framings, float aspect);

// Sits beside a VirtualCamera; sets its pose and field each frame before the brain reads them.
class AspectFraming final : public Component {
  public:
    std::vector<ShapeFraming> framings;

    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

  private:
    void Apply();
};

}  // namespace engine
