#pragma once
// The authored proportions of a bar of soap per level ("Cutting/SoapShapes"), and where its
// parts sit in the bar's own space: origin at the centre of the top face, y up, the slices
// stacked downwards from the top, then the perfect slice, then the body.

#include <string>
#include <vector>

#include "content/geometry/types.h"
#include "platform/math.h"
#include "platform/resources.h"

namespace content::geometry {

struct SoapBarShape {
    int level = 1;
    float width = 1;     // x, world units
    float depth = 0.7f;  // z
    float sliceThickness = 0.08f;
    int sliceCount = 8;       // single-use slices, the perfect slice not counted
    int piecesAcross = 6;     // pieces of a slice along x
    int piecesDeep = 4;       // along z
    float pieceGap = 0.006f;  // space between neighbouring pieces
    float bodyHeight = 0.6f;  // the lower part below the perfect slice
    float cornerRadius = 0.05f;
    int roundingSegments = 4;
    float markDepth = 0.015f;            // how deep the pressed mark goes into the top
    float markGroove = 0.02f;            // half-width of the mark's grooves
    float materialChangeValue = -0.12f;  // skin texture step of one virtual rise

    int piecesPerSlice() const { return piecesAcross * piecesDeep; }
    // Single-use slices and the perfect slice.
    int slicesWithPerfect() const { return sliceCount + 1; }
    float barHeight() const { return slicesWithPerfect() * sliceThickness + bodyHeight; }
    // Skin texture coordinates per world unit, so one virtual rise scrolls by one slice.
    float uvPerUnit() const;

    // Centre of single-use slice `index` (0 = top); index sliceCount is the perfect slice.
    engine::Vec3 SliceCentre(int index) const;
    engine::Vec3 PerfectSliceCentre() const { return SliceCentre(sliceCount); }
    // Where the body rests (its top face's centre), and where a virtual rise slides it to.
    engine::Vec3 BodyDownPosition() const;
    engine::Vec3 BodyUpPosition() const;
};

struct SoapShapes {
    std::vector<SoapBarShape> levels;

    // The shape of `level`; throws std::out_of_range when no entry has it.
    const SoapBarShape& ForLevel(int level) const;
};

void ReadAsset(const engine::AssetReader& reader, SoapBarShape& out);
void ReadAsset(const engine::AssetReader& reader, SoapShapes& out);

inline constexpr const char* kSoapShapesAsset = "Cutting/SoapShapes";

}  // namespace content::geometry
