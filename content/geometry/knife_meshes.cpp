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

// One band of the blade across its depth, from z0 (edge side) to z1 (spine side): the part
// nearer the edge thins towards it, and near the tip every band sweeps up to the spine.
void AppendBladeBand(MeshBuilder& builder, const KnifeLookShape& shape, float z0, float z1,
                     float thinFrom) {
    float halfL = shape.bladeLength * 0.5f, halfD = shape.bladeDepth * 0.5f;
    BlockShape block;
    block.min = {-halfL, -shape.bladeThickness * 0.5f, z0};
    block.max = {halfL, shape.bladeThickness * 0.5f, z1};
    block.cellSize = shape.bladeLength / 16;
    std::size_t first = builder.vertices().size();
    auto sides = builder.AppendBlock(block);
    float taperLength = shape.bladeLength * shape.tipTaper;
    builder.Deform(first, [&](Vec3 p) {
        // 0 where the thinning starts, 1 at the cutting edge.
        float towardsEdge = std::clamp((thinFrom - p.z) / (thinFrom + halfD), 0.0f, 1.0f);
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

// The blade, narrowing to its tip. With a bevel, a flat of even thickness runs along the spine
// and a ground band with its own sharp-edged faces falls to the cutting edge, so the light
// catches the grind as a line of its own.
void AppendBlade(MeshBuilder& builder, const KnifeLookShape& shape) {
    float halfD = shape.bladeDepth * 0.5f;
    if (shape.bevel <= 0) {
        AppendBladeBand(builder, shape, -halfD, halfD, halfD);
        return;
    }
    float grind = halfD - shape.bladeDepth * (1 - shape.bevel);
    AppendBladeBand(builder, shape, grind, halfD, grind);
    AppendBladeBand(builder, shape, -halfD, grind, grind);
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
