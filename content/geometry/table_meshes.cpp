/*
 * Builds the counter top, the frames round its slots and the plain wall or floor boxes, each from
 * a fresh MeshBuilder. The counter and the panel are single blocks given by two opposite corners,
 * while the slot frame is put together side by side from quads.
 */
#include "content/geometry/table_meshes.h"

#include <array>

#include "content/geometry/mesh_builder.h"

namespace content::geometry {

std::shared_ptr<engine::Mesh> MakeCounterTop(const CounterShape& shape) {
    MeshBuilder builder;
    BlockShape block;
    block.min = {-shape.size.x * 0.5f, -shape.size.y, -shape.size.z * 0.5f};
    block.max = {shape.size.x * 0.5f, 0, shape.size.z * 0.5f};
    block.radius = shape.edgeRadius;
    // A radius of zero asks for no rounding segments, so a counter with square edges stays a plain
    // box.
    block.segments = shape.edgeRadius > 0 ? 3 : 0;
    block.uvPerUnit = shape.uvPerUnit;
    builder.AppendBlock(block);
    return builder.Build("CounterTop");
}

std::shared_ptr<engine::Mesh> MakeSlotMark(const SlotMarkShape& shape) {
    // Corners counter-clockwise seen from above, inner ring inside the outer one.
    float ix = shape.innerWidth * 0.5f, iz = shape.innerDepth * 0.5f;
    // The border is added on both sides of the opening: a width of 2 with a border of 0.1 gives ix
    // = 1 and ox = 1.1.
    float ox = ix + shape.border, oz = iz + shape.border, h = shape.height;
    std::array<Vec2, 4> inner = {Vec2{-ix, -iz}, Vec2{ix, -iz}, Vec2{ix, iz}, Vec2{-ix, iz}};
    std::array<Vec2, 4> outer = {Vec2{-ox, -oz}, Vec2{ox, -oz}, Vec2{ox, oz}, Vec2{-ox, oz}};
    auto at = [](Vec2 p, float y) { return Vec3{p.x, y, p.y}; };
    MeshBuilder builder;
    for (int i = 0; i < 4; ++i) {
        int j = (i + 1) % 4;
        Vec2 edge = outer[j] - outer[i];
        // For i = 0 the edge is (2 * ox, 0), so this gives (0, 0, -2 * ox), pointing to -z and
        // away from the opening.
        Vec3 out{edge.y, 0, -edge.x};  // the outer side's outward direction
        builder.AppendQuad({at(outer[i], h), at(outer[j], h), at(inner[j], h), at(inner[i], h)},
                           Vec3::Up(), 0);
        // The underside and the inner wall repeat the corner order of the face opposite them; the
        // direction passed with the quad is what tells the two apart.
        builder.AppendQuad({at(outer[i], 0), at(outer[j], 0), at(inner[j], 0), at(inner[i], 0)},
                           -Vec3::Up(), 0);
        builder.AppendQuad({at(outer[i], 0), at(outer[j], 0), at(outer[j], h), at(outer[i], h)},
                           out, 0);
        builder.AppendQuad({at(inner[i], 0), at(inner[j], 0), at(inner[j], h), at(inner[i], h)},
                           -out, 0);
    }
    return builder.Build("SlotMark");
}

std::shared_ptr<engine::Mesh> MakePanel(const PanelShape& shape, float uvPerUnit) {
    MeshBuilder builder;
    BlockShape block;
    block.min = shape.size * -0.5f;
    block.max = shape.size * 0.5f;
    block.uvPerUnit = uvPerUnit;
    builder.AppendBlock(block);
    return builder.Build("Panel");
}

}  // namespace content::geometry
