#pragma once
// Matrices of a transform's placement, for drawing, skinning and camera views.

#include "platform/render/matrix.h"
#include "platform/transform.h"

namespace engine {

// Local to world through the whole parent chain (exact also where scale and rotation skew).
Mat4 LocalToWorldMatrix(const Transform& transform);
Mat4 WorldToLocalMatrix(const Transform& transform);

}  // namespace engine
