#pragma once
// Readers for the small values the cutting data assets author: vectors, rotations, colours,
// eases and layer masks. Vectors are {"x", "y", "z"} (or [x, y, z]); rotations are
// quaternions {"x", "y", "z", "w"} or Euler degrees {"x", "y", "z"}; colours are
// {"r", "g", "b", "a"} ("a" may be left out); layer masks are a layer number or a list of them.
#include <string>
#include <string_view>

#include "platform/ease.h"
#include "platform/math.h"
#include "platform/physics/layer_mask.h"
#include "platform/prefab.h"
#include "platform/resources.h"
#include "platform/transform.h"  // the prefab header needs it whole

namespace cutting {

engine::Vec3 ReadVec3(const engine::AssetReader& reader, std::string_view key);
engine::Quat ReadQuat(const engine::AssetReader& reader, std::string_view key);
engine::Color ReadColor(const engine::AssetReader& reader, std::string_view key);
engine::Ease ReadEase(const engine::AssetReader& reader, std::string_view key);
engine::LayerMask ReadLayerMask(const engine::AssetReader& reader, std::string_view key);

// A template named by a data asset; found in the running engine's prefab registry when used,
// since assets may be read before the scenes register their prefabs.
class PrefabReference {
  public:
    std::string name;
    // The registered prefab; nullptr (with an error logged) when none has the name.
    engine::PrefabPtr Get() const;
    // A prefab given directly (tests, scenes) wins over the name.
    engine::PrefabPtr direct;
};

}  // namespace cutting
