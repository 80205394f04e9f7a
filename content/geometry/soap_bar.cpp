/*
 * Turns a bar's proportions into two closed block meshes, both with the centre of their top face
 * at the origin. The whole bar gets a fine grid so that its top can be pushed down by the mark's
 * depth field, after which the top normals are rebuilt. The body keeps a plain, sharp-edged top in
 * its own submesh.
 */
#include "content/geometry/soap_bar.h"

#include <algorithm>
#include <string>

#include "content/geometry/mesh_builder.h"
#include "content/geometry/soap_mark.h"

namespace content::geometry {

namespace {

// Grid spacing that resolves the mark's grooves.
float MarkCell(const SoapBarShape& shape) {
    // A groove of 0.02 gives cells of 0.012; the floor of 0.004 takes over for grooves under about
    // 0.0067 and limits the vertex count.
    return std::max(shape.markGroove * 0.6f, 0.004f);
}

std::string Named(const char* what, const SoapBarShape& shape) {
    return std::string(what) + " L" + std::to_string(shape.level);
}

}  // namespace

std::shared_ptr<engine::Mesh> MakeSoapBar(const SoapBarShape& shape) {
    MeshBuilder builder;
    BlockShape block;
    block.min = {-shape.width * 0.5f, -shape.barHeight(), -shape.depth * 0.5f};
    block.max = {shape.width * 0.5f, 0, shape.depth * 0.5f};
    block.radius = shape.cornerRadius;
    block.segments = shape.roundingSegments;
    block.cellSize = MarkCell(shape);
    block.uvPerUnit = shape.uvPerUnit();
    auto sides = builder.AppendBlock(block);
    MeshBuilder::Range top = sides[static_cast<int>(Side::Top)];
    auto& vertices = builder.vertices();
    for (std::size_t i = top.first; i < top.first + top.count; ++i) {
        Vec3& p = vertices[i];
        // The top side's range also holds rounding vertices, which lie below y = 0; the small
        // tolerance absorbs float error on the flat part.
        if (p.y > -1e-5f) {  // the flat top; the rounding around it stays as it is
            p.y -= SoapMarkDepth(shape, p.x, p.z);
        }
    }
    // Must follow the displacement, as the normals come from the moved triangles.
    builder.RecalculateNormals(top);
    return builder.Build(Named("SoapBar", shape));
}

std::shared_ptr<engine::Mesh> MakeSoapBody(const SoapBarShape& shape) {
    MeshBuilder builder;
    BlockShape block;
    block.min = {-shape.width * 0.5f, -shape.bodyHeight, -shape.depth * 0.5f};
    block.max = {shape.width * 0.5f, 0, shape.depth * 0.5f};
    block.radius = shape.cornerRadius;
    block.roundTop = false;
    block.segments = shape.roundingSegments;
    // Only the top, first in Side order, uses submesh 1.
    block.faceSubmesh = {1, 0, 0, 0, 0, 0};
    block.uvPerUnit = shape.uvPerUnit();
    builder.AppendBlock(block);
    return builder.Build(Named("SoapBody", shape));
}

}  // namespace content::geometry
