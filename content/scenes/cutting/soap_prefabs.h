#pragma once
// The bar templates "SoapBar<n>" and the pooled slices "ReusableSlice<n>" of levels 1 to 4,
// built from the generated soap geometry: slices of pieces resting kinematic on the cuttable
// layer, the perfect slice, the sliding body and its marks.
namespace engine {
class Engine;
}

namespace content::cutting_scene {

inline constexpr int kBarLevels = 4;

// Registers the templates once per engine (their identity keys the pool); later calls keep
// the ones made first. Meshes are generated once per level and shared by every copy.
void RegisterSoapPrefabs(engine::Engine& engine);

}  // namespace content::cutting_scene
