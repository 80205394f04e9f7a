/*
 * Writes the slice layout out as JSON, one entry per piece in the order SlicePieceLayout returns
 * them, with identity rotation and unit scale because a layout holds only a position and a size.
 */
#include "content/geometry/piece_positions.h"

#include <cmath>

#include "content/geometry/soap_slice.h"

namespace content::geometry {

namespace {

// Six decimals: a micrometre at the game's scale, and a stable text for the file.
double Rounded(float value) {
    double rounded = std::round(static_cast<double>(value) * 1e6) / 1e6;
    // Rounding a tiny negative such as -0.0000002 gives -0.0, which equals 0 but would be written
    // with its sign; returning 0.0 keeps one text for zero.
    return rounded == 0 ? 0.0 : rounded;
}

nlohmann::json Vector(Vec3 v) {
    return {{"x", Rounded(v.x)}, {"y", Rounded(v.y)}, {"z", Rounded(v.z)}};
}

}  // namespace

nlohmann::json PiecePositionsJson(const SoapBarShape& shape) {
    nlohmann::json positions = nlohmann::json::array();
    for (const PieceLayout& piece : SlicePieceLayout(shape)) {
        positions.push_back({{"localPosition", Vector(piece.localPosition)},
                             {"localRotation", {{"x", 0.0}, {"y", 0.0}, {"z", 0.0}, {"w", 1.0}}},
                             {"localScale", Vector(Vec3::One())}});
    }
    return {{"positions", positions}};
}

std::string PiecePositionsAsset(int level) {
    return "Cutting/SoapPiecesPositions/Level" + std::to_string(level);
}

}  // namespace content::geometry
