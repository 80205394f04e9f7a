/*
 * Builds a single mesh from the window, shelf and pots by appending boxes and one quad to a shared
 * MeshBuilder, where each part picks its material by submesh index. The window and shelf sit
 * against a wall at their centre's z with the room towards -z, so their boxes reach from 0 into
 * negative z. Leaves start upright at the origin and are then bent and moved into their pot. The
 * ReadAsset overloads fill the same structs from authored data.
 */
#include "content/geometry/room_props.h"

#include <cmath>

#include "content/geometry/asset_values.h"
#include "content/geometry/mesh_builder.h"

namespace content::geometry {

namespace {

// The values are submesh indices of the built mesh, so reordering them changes which material slot
// a prop is drawn with.
enum Part { kWood = 0, kCeramic = 1, kLeaves = 2, kSky = 3 };

void Box(MeshBuilder& builder, Vec3 min, Vec3 max, int part, float radius = 0, int segments = 0) {
    BlockShape spec;
    spec.min = min;
    spec.max = max;
    spec.radius = radius;
    spec.segments = segments;
    spec.faceSubmesh = {part, part, part, part, part, part};
    builder.AppendBlock(spec);
}

// The frame round the sky and a cross bar; the sky sits a hair in front of the wall.
void AppendWindow(MeshBuilder& builder, const WindowShape& w) {
    float hw = w.width * 0.5f, hh = w.height * 0.5f, f = w.frame, depth = 0.06f;
    Vec3 c = w.center;
    // The sky lies 0.005 in front of the wall, while the cross bars reach 0.042 and the frame
    // 0.06, so both stand in front of it.
    builder.AppendQuad({c + Vec3{-hw, -hh, -0.005f}, c + Vec3{-hw, hh, -0.005f},
                        c + Vec3{hw, hh, -0.005f}, c + Vec3{hw, -hh, -0.005f}},
                       {0, 0, -1}, kSky);
    // The bottom and top bars span the full outer width, corners included; the two side bars fill
    // just the height between them, so the frame bars meet without overlapping.
    Box(builder, c + Vec3{-hw - f, -hh - f, -depth}, c + Vec3{hw + f, -hh, 0}, kWood, 0.015f, 1);
    Box(builder, c + Vec3{-hw - f, hh, -depth}, c + Vec3{hw + f, hh + f, 0}, kWood, 0.015f, 1);
    Box(builder, c + Vec3{-hw - f, -hh, -depth}, c + Vec3{-hw, hh, 0}, kWood, 0.015f, 1);
    Box(builder, c + Vec3{hw, -hh, -depth}, c + Vec3{hw + f, hh, 0}, kWood, 0.015f, 1);
    Box(builder, c + Vec3{-f * 0.3f, -hh, -depth * 0.7f}, c + Vec3{f * 0.3f, hh, 0}, kWood);
    Box(builder, c + Vec3{-hw, -f * 0.3f, -depth * 0.7f}, c + Vec3{hw, f * 0.3f, 0}, kWood);
    // The sill.
    Box(builder, c + Vec3{-hw - f * 1.6f, -hh - f * 1.6f, -0.16f},
        c + Vec3{hw + f * 1.6f, -hh - f, 0}, kWood, 0.02f, 1);
}

void AppendShelf(MeshBuilder& builder, const ShelfShape& s) {
    Vec3 c = s.center;
    float hw = s.width * 0.5f;
    Box(builder, c + Vec3{-hw, -s.thickness, -s.depth}, c + Vec3{hw, 0, 0}, kWood, 0.015f, 1);
    // The supports sit at 70% of the half width: 0.63 either side of the centre for a width of
    // 1.8.
    for (float x : {-hw * 0.7f, hw * 0.7f}) {
        Box(builder, c + Vec3{x - 0.03f, -s.thickness - 0.16f, -0.05f},
            c + Vec3{x + 0.03f, -s.thickness, 0}, kWood);
    }
}

// A rounded pot and, for a plant, leaves fanning out of it, each leaf a thin blade bent
// outwards from the soil.
void AppendPot(MeshBuilder& builder, const PotShape& pot) {
    Vec3 b = pot.base;
    Box(builder, b + Vec3{-pot.radius, 0, -pot.radius},
        b + Vec3{pot.radius, pot.height, pot.radius}, kCeramic, pot.radius * 0.45f, 3);
    // With 0 leaves the body never runs, so the division by pot.leaves is not reached and a plain
    // jar remains.
    for (int i = 0; i < pot.leaves; ++i) {
        float turn = 6.2832f * static_cast<float>(i) / static_cast<float>(pot.leaves) + 0.4f;
        // Neighbouring leaves cycle through leans of 0.35, 0.6 and 0.85 radians from upright.
        float lean = 0.35f + 0.25f * static_cast<float>(i % 3);
        // Taken before the box is added, so that Deform bends this leaf and leaves the pot and
        // earlier leaves alone.
        std::size_t first = builder.vertices().size();
        float w = pot.leafLength * 0.16f;
        Box(builder, {-w, 0, -0.008f}, {w, pot.leafLength, 0.008f}, kLeaves, w * 0.9f, 2);
        Vec3 soil = b + Vec3{0, pot.height * 0.9f, 0};
        float c = std::cos(turn), s = std::sin(turn);
        // Turns height along the blade into an outward and an upward distance, then rotates
        // outward and sideways by `turn` about y. A leaf leaning 0.35 bends to 0.95 radians at its
        // tip, where its width is down to 0.3 of the base.
        builder.Deform(first, [&](Vec3 p) {
            float along = p.y / pot.leafLength;
            float bend = lean + along * 0.6f;  // leaves curl outwards towards their tips
            float out = p.y * std::sin(bend), up = p.y * std::cos(bend);
            float narrow = 1 - 0.7f * along * along;
            float side = p.x * narrow;
            return soil + Vec3{c * out - s * side, up, s * out + c * side} + Vec3{0, 0, p.z};
        });
    }
}

}  // namespace

std::shared_ptr<engine::Mesh> MakeRoomProps(const RoomProps& props) {
    MeshBuilder builder;
    AppendWindow(builder, props.window);
    AppendShelf(builder, props.shelf);
    for (const PotShape& pot : props.pots) {
        AppendPot(builder, pot);
    }
    return builder.Build("RoomProps");
}

void ReadAsset(const engine::AssetReader& reader, PotShape& out) {
    out.base = ReadVec3(reader, "base");
    out.radius = reader.Float("radius");
    out.height = reader.Float("height");
    out.leaves = reader.Int("leaves");
    out.leafLength = reader.Float("leafLength");
}

void ReadAsset(const engine::AssetReader& reader, RoomProps& out) {
    engine::AssetReader window = reader.Object("window");
    out.window.center = ReadVec3(window, "center");
    out.window.width = window.Float("width");
    out.window.height = window.Float("height");
    out.window.frame = window.Float("frame");
    engine::AssetReader shelf = reader.Object("shelf");
    out.shelf.center = ReadVec3(shelf, "center");
    out.shelf.width = shelf.Float("width");
    out.shelf.depth = shelf.Float("depth");
    out.shelf.thickness = shelf.Float("thickness");
    out.pots = reader.ReadList<PotShape>("pots");
}

}  // namespace content::geometry
