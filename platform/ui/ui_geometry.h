#pragma once
// Triangles a UI graphic is drawn with, in the graphic's own space: what the toolkit hands a
// renderer, which places them on the screen and tints them.

#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/ui/rect.h"

namespace engine {

struct UIVertex {
    Vec2 position;
    Vec2 uv;
};

struct UIGeometry {
    std::vector<UIVertex> vertices;
    // Three per triangle, into `vertices`.
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Two triangles over `area`, textured by `uv`; nothing for an empty area.
    void AddQuad(const Rect& area, const Rect& uv);
    // Triangles from vertex 0 of `points` to each following pair (a convex or star-shaped
    // outline seen from its first point).
    void AddFan(const std::vector<UIVertex>& points);
    // Area covered, summed over triangles (tests, and skipping empty graphics).
    float Area() const;
};

// Texture coordinates at `point` when `uv` is stretched over `area`.
Vec2 UvAt(const Rect& area, const Rect& uv, Vec2 point);

}  // namespace engine
