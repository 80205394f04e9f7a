#pragma once
// A slice of a bar as a grid of small pieces. Pieces on the bar's outside have two submeshes
// (0 skin, 1 inside); pieces wholly inside have one (inside), which is what the material
// changer expects of a renderer with one material.

#include <memory>
#include <vector>

#include "content/geometry/soap_shape.h"
#include "platform/render/mesh.h"

namespace content::geometry {

// Top: the bar's first slice, its upper faces skin with the pressed mark. Middle: every other
// own slice and the recycled ones. Perfect: the bar's last slice; shaped like a middle one.
enum class SliceKind { Top, Middle, Perfect };

struct PieceLayout {
    Vec3 localPosition;  // centre, in the slice's space (slice centre at the origin)
    Vec3 size;           // full size of the piece
};

struct SlicePiece {
    PieceLayout layout;
    std::shared_ptr<engine::Mesh> mesh;  // centred on the piece; shared between like pieces
};

// Where the pieces of a slice of this shape rest, in collider order: rows along x, row after
// row from -z to +z. The same for every slice of the bar.
std::vector<PieceLayout> SlicePieceLayout(const SoapBarShape& shape);

// The pieces of one slice, in the order of SlicePieceLayout.
std::vector<SlicePiece> MakeSlice(const SoapBarShape& shape, SliceKind kind);
inline std::vector<SlicePiece> MakePerfectSlice(const SoapBarShape& shape) {
    return MakeSlice(shape, SliceKind::Perfect);
}

}  // namespace content::geometry
