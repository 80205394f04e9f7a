#pragma once
// The engine's value types, named plainly inside the geometry generators.

#include "platform/math.h"

namespace content::geometry {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

}  // namespace content::geometry
