#include "content/geometry/soap_mark.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace content::geometry {

namespace {

float SmoothStep(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a, ap = p - a;
    float along = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
    return (p - (a + ab * along)).Length();
}

// Distance to the mark's nearest line, in world units.
float MarkDistance(const SoapBarShape& shape, Vec2 p) {
    Vec2 half{shape.width * 0.5f, shape.depth * 0.5f};
    // Oval border, inset from the edges so the rounding never reaches it.
    Vec2 axes{half.x * 0.74f, half.y * 0.7f};
    Vec2 q{p.x / axes.x, p.y / axes.y};
    float oval = std::fabs(q.Length() - 1) * std::min(axes.x, axes.y);
    // The M, its top towards +z, in the upper middle of the oval.
    Vec2 size{half.x * 0.28f, half.y * 0.26f};
    Vec2 centre{0, half.y * 0.1f};
    const std::array<Vec2, 5> m = {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{0, -0.15f}, Vec2{1, 1},
                                   Vec2{1, -1}};
    float letter = 1e9f;
    for (std::size_t i = 0; i + 1 < m.size(); ++i) {
        Vec2 a{centre.x + m[i].x * size.x, centre.y + m[i].y * size.y};
        Vec2 b{centre.x + m[i + 1].x * size.x, centre.y + m[i + 1].y * size.y};
        letter = std::min(letter, SegmentDistance(p, a, b));
    }
    // One dot per level in a row under the M.
    float dots = 1e9f;
    float spacing = half.x * 0.16f;
    for (int i = 0; i < shape.level; ++i) {
        float x = (static_cast<float>(i) - static_cast<float>(shape.level - 1) * 0.5f) * spacing;
        Vec2 d{p.x - x, p.y + half.y * 0.4f};
        dots = std::min(dots, std::max(0.0f, d.Length() - shape.markGroove * 0.6f));
    }
    return std::min({oval, letter, dots});
}

}  // namespace

float SoapMarkDepth(const SoapBarShape& shape, float x, float z) {
    if (shape.markDepth <= 0) {
        return 0;
    }
    float d = MarkDistance(shape, Vec2{x, z});
    // Flat-bottomed groove with soft shoulders, like a stamp pressed into soft soap.
    return shape.markDepth * (1 - SmoothStep(shape.markGroove * 0.35f, shape.markGroove, d));
}

}  // namespace content::geometry
