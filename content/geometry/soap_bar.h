#pragma once
// Meshes of a bar of soap: the intact bar with its pressed mark (one submesh, skin) and the
// body below the slices (submesh 0 skin on the sides and bottom, submesh 1 the inside on top).

#include <memory>

#include "content/geometry/soap_shape.h"
#include "platform/render/mesh.h"

namespace content::geometry {

// The whole bar in its own space (top face at y = 0), rounded, the mark pressed into the top.
std::shared_ptr<engine::Mesh> MakeSoapBar(const SoapBarShape& shape);
// The lower part that slides in a virtual rise; its origin is the centre of its top face,
// which stays sharp where it meets the perfect slice.
std::shared_ptr<engine::Mesh> MakeSoapBody(const SoapBarShape& shape);

}  // namespace content::geometry
