#pragma once
// The settings of one bar level: its template, where it stands in a slot, and how long its
// rises and merge moves take. One data asset (MvSoapControllerDataSo) per level.
#include <cstdint>

#include "cutting/authored_values.h"
#include "platform/math.h"
#include "platform/resources.h"

namespace Game::Morvane::Soap {

class MVSoapControllerData {
  public:
    // The bar made for this level (a template with an MVSoap on its root).
    cutting::PrefabReference soapTemplate;
    engine::Vec3 firstSoapSpawnPosition{0.006923914f, -8.97f, 0.04f};  // local to the slot
    float riseUpTime = 0.25f;                                          // seconds
    float mergeTime = 0.25f;  // seconds: the time unit of the merge moves
    // A bar risen into its slot lands with a bounce: squashed by this share of its height (and
    // spread by half of it), then springing back over landingSeconds. Squashed, not lifted:
    // its top never reaches above where the knife expects it.
    float landingSquash = 0.1f;
    float landingSeconds = 0.35f;
    std::int32_t level = 1;
};

class MvSoapControllerDataSo {
  public:
    MVSoapControllerData soapControllerData;
};

// {"soapTemplate": "<prefab name>", "level": 1, ...}; the other members may be left out.
void ReadAsset(const engine::AssetReader& reader, MVSoapControllerData& out);
void ReadAsset(const engine::AssetReader& reader, MvSoapControllerDataSo& out);

}  // namespace Game::Morvane::Soap
