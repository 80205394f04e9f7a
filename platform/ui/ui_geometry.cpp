/*
 * Shapes are appended to shared vertex and index lists, so one geometry can gather many quads and
 * fans. Each shape's indices are offset by the vertex count before it was added.
 */
#include "platform/ui/ui_geometry.h"

#include <cmath>

namespace engine {

Vec2 UvAt(const Rect& area, const Rect& uv, Vec2 point) {
    // A side of zero length maps to the start of `uv` instead of dividing by zero.
    float u = area.width != 0 ? (point.x - area.x) / area.width : 0;
    float v = area.height != 0 ? (point.y - area.y) / area.height : 0;
    return {uv.x + u * uv.width, uv.y + v * uv.height};
}

void UIGeometry::AddQuad(const Rect& area, const Rect& uv) {
    if (area.width <= 0 || area.height <= 0) {
        return;
    }
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({{area.x, area.y}, {uv.x, uv.y}});
    vertices.push_back({{area.x, area.y + area.height}, {uv.x, uv.y + uv.height}});
    vertices.push_back(
        {{area.x + area.width, area.y + area.height}, {uv.x + uv.width, uv.y + uv.height}});
    vertices.push_back({{area.x + area.width, area.y}, {uv.x + uv.width, uv.y}});
    // Both triangles share the diagonal from the first corner to the third, so four vertices are
    // enough.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void UIGeometry::AddFan(const std::vector<UIVertex>& points) {
    if (points.size() < 3) {
        return;
    }
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), points.begin(), points.end());
    // Five points give three triangles: 0-1-2, 0-2-3 and 0-3-4.
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
        indices.insert(indices.end(), {base, base + i, base + i + 1});
    }
}

float UIGeometry::Area() const {
    float sum = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec2 a = vertices[indices[i]].position;
        Vec2 b = vertices[indices[i + 1]].position;
        Vec2 c = vertices[indices[i + 2]].position;
        // The absolute value makes winding irrelevant; overlapping triangles are counted twice.
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return sum;
}

}  // namespace engine
