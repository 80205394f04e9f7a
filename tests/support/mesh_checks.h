#pragma once
// Checks of generated meshes: closed once coincident vertices are joined, wound and lit
// outwards. Each returns an empty string when the mesh passes, else what is wrong.

#include <string>

#include "platform/render/mesh.h"

namespace test_support {

std::string ClosedProblem(const engine::Mesh& mesh);
std::string OutwardProblem(const engine::Mesh& mesh);
float SignedVolume(const engine::Mesh& mesh);

}  // namespace test_support
