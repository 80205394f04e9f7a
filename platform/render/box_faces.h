#pragma once
// The six sides of an axis-aligned box, shared by every generator of boxy meshes.
#include "platform/math.h"

namespace engine {

// One side of a box: its outward normal and the in-plane axes along which u and v grow.
// Cross(vAxis, uAxis) == normal keeps the triangles clockwise seen from outside.
struct BoxFace {
    Vec3 normal, uAxis, vAxis;
};

// Top, bottom, right, left, front (+z), back (-z).
inline constexpr BoxFace kBoxFaces[6] = {
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
};

}  // namespace engine
