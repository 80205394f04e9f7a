#pragma once
// The mark pressed into the top of a bar: an oval border, a stylised M and one dot per level,
// as a depth field over the top face, so the whole bar and the pieces of its top slice carve
// the same mark.

#include "content/geometry/soap_shape.h"

namespace content::geometry {

// How far below the top face the surface lies at (x, z) of the bar's space: 0 outside the
// grooves, up to shape.markDepth at their middle.
float SoapMarkDepth(const SoapBarShape& shape, float x, float z);

}  // namespace content::geometry
