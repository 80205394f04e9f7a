#pragma once
// Generated geometry, so the repository holds no model files: boxes, rounded boxes and
// planes, centred on the origin, with outward normals and per-face uvs from 0 to 1.

#include <memory>
#include <string>

#include "platform/math.h"
#include "platform/render/mesh.h"

namespace engine {

// A box of the given full size: 24 vertices, 12 triangles.
std::shared_ptr<Mesh> MakeBox(Vec3 size, std::string name = "Box");
// A box whose edges and corners are rounded by `radius` (clamped to half the smallest side),
// each rounding made of `segments` steps. Radius 0 gives a plain box.
std::shared_ptr<Mesh> MakeRoundedBox(Vec3 size, float radius, int segments,
                                     std::string name = "RoundedBox");
// A plane in x and z facing up (+y), split into a grid of cells.
std::shared_ptr<Mesh> MakePlane(float width, float depth, int cellsX = 1, int cellsZ = 1,
                                std::string name = "Plane");

}  // namespace engine
