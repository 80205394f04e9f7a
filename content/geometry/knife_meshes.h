#pragma once
// The three looks of the knife as plain shaded meshes: submesh 0 the metal, submesh 1 the
// handle. The blade lies in the x-z plane through the origin, its cutting edge towards -z
// (the way the knife cuts), its tip towards -x and its handle towards +x.

#include <memory>

#include "content/geometry/scenery_shapes.h"
#include "platform/render/mesh.h"

namespace content::geometry {

enum class KnifeLook { Knife, Razor, Cleaver };

std::shared_ptr<engine::Mesh> MakeKnifeLook(const KnifeLookShape& shape, KnifeLook look);

}  // namespace content::geometry
