#pragma once
// The recorded resting poses of a slice's pieces ("Cutting/SoapPiecesPositions/Level<n>"), as
// the reusable slices put their pieces back: made from the slice layout, so the file and the
// generated slices always agree.

#include <string>

#include <nlohmann/json.hpp>

#include "content/geometry/soap_shape.h"

namespace content::geometry {

// {"positions": [{"localPosition", "localRotation", "localScale"}, ...]} in collider order.
nlohmann::json PiecePositionsJson(const SoapBarShape& shape);
std::string PiecePositionsAsset(int level);

}  // namespace content::geometry
