#pragma once
// The six sides of an axis-aligned box, shared by every generator of boxy meshes.
#include <cstdint>
#include <vector>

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

// The triangles of a side laid out as a grid of `columns` × `rows` vertices from `base`, row
// by row, with u growing along a row: two per cell, in the winding the table above keeps.
inline void AppendGridTriangles(std::vector<std::uint32_t>& indices, std::uint32_t base,
                                std::uint32_t columns, std::uint32_t rows) {
    for (std::uint32_t j = 0; j + 1 < rows; ++j) {
        for (std::uint32_t i = 0; i + 1 < columns; ++i) {
            std::uint32_t p00 = base + j * columns + i, p10 = p00 + 1;
            std::uint32_t p01 = p00 + columns, p11 = p01 + 1;
            indices.insert(indices.end(), {p00, p01, p10, p10, p01, p11});
        }
    }
}

}  // namespace engine
