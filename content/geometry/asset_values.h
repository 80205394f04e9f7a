#pragma once
// Readers for the vectors, rotations and colours of the authored assets: {"x", "y", "z"},
// Euler degrees as {"x", "y", "z"}, and {"r", "g", "b", "a"} from 0 to 1 ("a" may be left out).

#include <string_view>

#include "platform/math.h"
#include "platform/resources.h"

namespace content::geometry {

engine::Vec3 ReadVec3(const engine::AssetReader& reader, std::string_view key);
engine::Color ReadColor(const engine::AssetReader& reader, std::string_view key);

}  // namespace content::geometry
