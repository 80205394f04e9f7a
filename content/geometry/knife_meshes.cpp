#include "content/geometry/knife_meshes.h"

#include <algorithm>

#include "content/geometry/mesh_builder.h"

namespace content::geometry {

namespace {

const char* NameOf(KnifeLook look) {
    switch (look) {
        case KnifeLook::Knife:
            return "Knife";
        case KnifeLook::Razor:
            return "Razor";
        case KnifeLook::Cleaver:
            return "Cleaver";
    }
    return "Knife";
}

// The blade, narrowing to its tip and thinning towards its edge.
void AppendBlade(MeshBuilder& builder, const KnifeLookShape& shape) {
    float halfL = shape.bladeLength * 0.5f, halfD = shape.bladeDepth * 0.5f;
    BlockShape block;
    block.min = {-halfL, -shape.bladeThickness * 0.5f, -halfD};
    block.max = {halfL, shape.bladeThickness * 0.5f, halfD};
    block.cellSize = shape.bladeLength / 16;
    std::size_t first = builder.vertices().size();
    auto sides = builder.AppendBlock(block);
    float taperLength = shape.bladeLength * shape.tipTaper;
    builder.Deform(first, [&](Vec3 p) {
        float towardsEdge = (halfD - p.z) / (2 * halfD);  // 0 at the spine, 1 at the edge
        p.y *= 1 - shape.edgeThinning * towardsEdge;
        if (taperLength > 0 && p.x < -halfL + taperLength) {
            float s = (-halfL + taperLength - p.x) / taperLength;  // 0 where the taper starts
            s = s * s;
            // The edge sweeps up to the spine; a sliver of depth stays so no side collapses.
            p.z = halfD - (halfD - p.z) * (1 - 0.85f * s);
        }
        return p;
    });
    for (const MeshBuilder::Range& side : sides) {
        builder.RecalculateNormals(side);
    }
}

}  // namespace

std::shared_ptr<engine::Mesh> MakeKnifeLook(const KnifeLookShape& shape, KnifeLook look) {
    MeshBuilder builder;
    AppendBlade(builder, shape);
    float halfL = shape.bladeLength * 0.5f, halfD = shape.bladeDepth * 0.5f;
    if (shape.spineHeight > 0) {
        BlockShape spine;
        spine.min = {-halfL, -shape.spineHeight * 0.5f, halfD - shape.bladeDepth * 0.22f};
        spine.max = {halfL, shape.spineHeight * 0.5f, halfD + shape.bladeThickness};
        builder.AppendBlock(spine);
    }
    BlockShape handle;
    float handleDepth = std::min(shape.handleDepth, shape.bladeDepth);
    handle.min = {halfL, -shape.handleThickness * 0.5f, halfD - handleDepth};
    handle.max = {halfL + shape.handleLength, shape.handleThickness * 0.5f, halfD};
    handle.radius = std::min(shape.handleThickness, handleDepth) * 0.4f;
    handle.segments = 3;
    handle.faceSubmesh = {1, 1, 1, 1, 1, 1};
    builder.AppendBlock(handle);
    return builder.Build(NameOf(look));
}

}  // namespace content::geometry
