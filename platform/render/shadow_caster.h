#pragma once
// A box that keeps the key light off what lies behind it: the renderer softens its shadow with
// distance, so a bar standing on the table darkens the table beside it sharply at its foot and
// faintly further out. A few casters per frame are honoured (the first kMaxShadowCasters
// found); they cost the lit surfaces a little work per pixel, so put them on what matters.

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

inline constexpr int kMaxShadowCasters = 8;

class ShadowCaster : public Component {
  public:
    // The box, in the object's own space.
    Vec3 center;
    Vec3 size{1, 1, 1};
};

}  // namespace engine
