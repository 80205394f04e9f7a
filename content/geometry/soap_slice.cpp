/*
 * Cuts a slice into a grid of separate box pieces and gives each a mesh whose outer faces show
 * skin and whose cut faces show the inside. SlicePieceLayout fixes the centres, the common size
 * and the order, and MakeSlice works out each piece's grid cell from its index in that order.
 * Pieces of a top slice are carved one by one, since the mark differs at each place; in other
 * slices, pieces with the same skin sides share a mesh.
 */
#include "content/geometry/soap_slice.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "content/geometry/mesh_builder.h"
#include "content/geometry/soap_mark.h"

namespace content::geometry {

namespace {

// Which of a piece's sides lie on the bar's outside.
struct SkinSides {
    bool top = false, right = false, left = false, front = false, back = false;
    bool any() const { return top || right || left || front || back; }
    // One bit per side, so equal keys mean equal skin sides: a corner piece with left and back
    // skin has 4 + 16 = 20.
    int key() const { return top | right << 1 | left << 2 | front << 3 | back << 4; }
};

SkinSides SkinOf(const SoapBarShape& shape, int across, int deep, SliceKind kind) {
    SkinSides skin;
    skin.top = kind == SliceKind::Top;
    // Independent tests, so a slice one piece wide has skin on both its right and left.
    skin.right = across == shape.piecesAcross - 1;
    skin.left = across == 0;
    skin.front = deep == shape.piecesDeep - 1;
    skin.back = deep == 0;
    return skin;
}

std::array<int, 6> Submeshes(SkinSides skin) {
    // A piece with no skin puts its cut faces in submesh 0 and gets a single submesh. In the mixed
    // case below, 0 is skin and 1 the inside, so whoever assigns materials must tell the two
    // apart.
    if (!skin.any()) {
        return {0, 0, 0, 0, 0, 0};
    }
    auto pick = [](bool isSkin) { return isSkin ? 0 : 1; };
    return {pick(skin.top), 1, pick(skin.right), pick(skin.left), pick(skin.front),
            pick(skin.back)};
}

// A piece of a top slice, its upper face following the mark at its place in the bar.
std::shared_ptr<engine::Mesh> MarkedPiece(const SoapBarShape& shape, const PieceLayout& piece,
                                          SkinSides skin, Vec3 inBar) {
    MeshBuilder builder;
    BlockShape block;
    // Built at its place in the bar, because SoapMarkDepth takes bar coordinates and the grooves
    // have to run on from piece to piece.
    block.min = inBar - piece.size * 0.5f;
    block.max = inBar + piece.size * 0.5f;
    block.cellSize = std::max(shape.markGroove * 0.6f, 0.004f);
    block.faceSubmesh = Submeshes(skin);
    block.uvPerUnit = shape.uvPerUnit();
    auto sides = builder.AppendBlock(block);
    float bottom = block.min.y, height = block.max.y - block.min.y;
    // Linear in height, so the sides stay flat and the bottom stays where it is.
    builder.Deform(0, [&](Vec3 p) {
        // 1 at the top and 0 at the bottom. A top at -0.003 under a mark 0.015 deep drops to
        // -0.018, while a bottom at -0.077 does not move.
        float weight = (p.y - bottom) / height;
        return Vec3{p.x, p.y - SoapMarkDepth(shape, p.x, p.z) * weight, p.z};
    });
    builder.RecalculateNormals(sides[static_cast<int>(Side::Top)]);
    // Brings the centre back to the origin, where the piece's localPosition expects it; this comes
    // last, once the mark has been sampled.
    builder.Translate(0, -inBar);
    return builder.Build("SoapPiece L" + std::to_string(shape.level) + " top");
}

std::shared_ptr<engine::Mesh> PlainPiece(const SoapBarShape& shape, const PieceLayout& piece,
                                         SkinSides skin) {
    MeshBuilder builder;
    BlockShape block;
    block.min = piece.size * -0.5f;
    block.max = piece.size * 0.5f;
    block.faceSubmesh = Submeshes(skin);
    block.uvPerUnit = shape.uvPerUnit();
    builder.AppendBlock(block);
    return builder.Build("SoapPiece L" + std::to_string(shape.level) + " side" +
                         std::to_string(skin.key()));
}

}  // namespace

std::vector<PieceLayout> SlicePieceLayout(const SoapBarShape& shape) {
    std::vector<PieceLayout> pieces;
    float cellX = shape.width / static_cast<float>(shape.piecesAcross);
    float cellZ = shape.depth / static_cast<float>(shape.piecesDeep);
    // The gap comes off the whole size, so half of it is left on each side, at the bar's outer
    // edge as well. A 1-wide bar of six pieces has cells of 0.1667 and pieces 0.1607 wide.
    Vec3 size{cellX - shape.pieceGap, shape.sliceThickness - shape.pieceGap,
              cellZ - shape.pieceGap};
    // Across runs fastest; MakeSlice depends on this order to recover the grid cell from an index.
    for (int deep = 0; deep < shape.piecesDeep; ++deep) {
        for (int across = 0; across < shape.piecesAcross; ++across) {
            Vec3 centre{-shape.width * 0.5f + (static_cast<float>(across) + 0.5f) * cellX, 0,
                        -shape.depth * 0.5f + (static_cast<float>(deep) + 0.5f) * cellZ};
            pieces.push_back({centre, size});
        }
    }
    return pieces;
}

std::vector<SlicePiece> MakeSlice(const SoapBarShape& shape, SliceKind kind) {
    std::vector<PieceLayout> layout = SlicePieceLayout(shape);
    std::vector<SlicePiece> pieces;
    std::map<int, std::shared_ptr<engine::Mesh>> shared;
    Vec3 sliceInBar = shape.SliceCentre(0);
    for (std::size_t i = 0; i < layout.size(); ++i) {
        // With six pieces across, index 8 is across 2, deep 1.
        int across = static_cast<int>(i) % shape.piecesAcross;
        int deep = static_cast<int>(i) / shape.piecesAcross;
        SkinSides skin = SkinOf(shape, across, deep, kind);
        std::shared_ptr<engine::Mesh> mesh;
        if (kind == SliceKind::Top) {
            mesh = MarkedPiece(shape, layout[i], skin, sliceInBar + layout[i].localPosition);
        } else {
            // A new key starts as a null pointer and is built once. Sharing works because all
            // pieces have the same size: a 6 by 4 slice needs nine meshes for its 24 pieces.
            auto& slot = shared[skin.key()];
            if (!slot) {
                slot = PlainPiece(shape, layout[i], skin);
            }
            mesh = slot;
        }
        pieces.push_back({layout[i], std::move(mesh)});
    }
    return pieces;
}

}  // namespace content::geometry
