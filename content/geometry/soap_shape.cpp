/*
 * Derives positions and texture scale from a bar's proportions and reads those proportions with
 * range checks. Heights are counted down from the top face at y = 0 in steps of sliceThickness, so
 * slices, perfect slice and body stay flush when a thickness changes. The checks at load keep the
 * divisors and sizes used by the mesh code above zero.
 */
#include "content/geometry/soap_shape.h"

#include <cmath>
#include <stdexcept>

namespace content::geometry {

// For a step of -0.12 and slices of 0.08 this is 1.5 per unit, so one slice covers 0.12 of
// texture. The sign only gives the scroll direction and is dropped.
float SoapBarShape::uvPerUnit() const {
    return std::fabs(materialChangeValue) / sliceThickness;
}

// The half step reaches the middle of a slice: with 0.08 slices, index 0 is at -0.04 and index 8
// at -0.68.
engine::Vec3 SoapBarShape::SliceCentre(int index) const {
    return {0, -(static_cast<float>(index) + 0.5f) * sliceThickness, 0};
}

engine::Vec3 SoapBarShape::BodyDownPosition() const {
    return {0, -static_cast<float>(slicesWithPerfect()) * sliceThickness, 0};
}

// One slice higher than the rest position, level with the top of the perfect slice: -0.64 instead
// of -0.72 for eight slices of 0.08.
engine::Vec3 SoapBarShape::BodyUpPosition() const {
    return BodyDownPosition() + engine::Vec3{0, sliceThickness, 0};
}

// The first match wins if a level is listed twice. The reference points into `levels`, so it must
// not outlive that vector or a change to it.
const SoapBarShape& SoapShapes::ForLevel(int level) const {
    for (const SoapBarShape& shape : levels) {
        if (shape.level == level) {
            return shape;
        }
    }
    throw std::out_of_range("SoapShapes: [" + std::to_string(level) + "] no such level");
}

namespace {

float Positive(const engine::AssetReader& reader, std::string_view key) {
    float value = reader.Float(key);
    // Written as a negation so that NaN fails too.
    if (!(value > 0)) {
        reader.Fail(key, "must be above 0");
    }
    return value;
}

int AtLeastOne(const engine::AssetReader& reader, std::string_view key) {
    int value = reader.Int(key);
    if (value < 1) {
        reader.Fail(key, "must be 1 or more");
    }
    return value;
}

}  // namespace

void ReadAsset(const engine::AssetReader& reader, SoapBarShape& out) {
    out.level = reader.Int("level");
    out.width = Positive(reader, "width");
    out.depth = Positive(reader, "depth");
    out.sliceThickness = Positive(reader, "sliceThickness");
    out.sliceCount = AtLeastOne(reader, "sliceCount");
    out.piecesAcross = AtLeastOne(reader, "piecesAcross");
    out.piecesDeep = AtLeastOne(reader, "piecesDeep");
    out.pieceGap = reader.Float("pieceGap");
    out.bodyHeight = Positive(reader, "bodyHeight");
    out.cornerRadius = reader.Float("cornerRadius");
    out.roundingSegments = reader.Int("roundingSegments");
    out.markDepth = reader.Float("markDepth");
    out.markGroove = Positive(reader, "markGroove");
    out.materialChangeValue = reader.Float("materialChangeValue");
    if (out.pieceGap < 0 || out.pieceGap >= out.sliceThickness) {
        reader.Fail("pieceGap", "must be at least 0 and thinner than a slice");
    }
    // Compared with the piece's real height, which is the slice less the gap: 0.08 - 0.006 allows
    // marks below 0.074.
    if (out.markDepth < 0 || out.markDepth >= out.sliceThickness - out.pieceGap) {
        reader.Fail("markDepth", "the mark must stay inside the top slice");
    }
}

void ReadAsset(const engine::AssetReader& reader, SoapShapes& out) {
    out.levels = reader.ReadList<SoapBarShape>("levels");
}

}  // namespace content::geometry
