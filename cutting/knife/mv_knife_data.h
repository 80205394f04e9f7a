#pragma once
// Settings of the knife's contact side: which layers it cuts and its two angles.
// MVKnifeDataSO is the data asset that holds them.
#include "platform/math.h"
#include "platform/physics/layer_mask.h"
#include "platform/resources.h"

namespace Morvane::Morvane::Knife {

class MVKnifeData {
  public:
    engine::LayerMask cutSoapLayer = engine::LayerMask::Nothing();
    // Local rotations of the knife while cutting and while returning.
    engine::Quat cutAngle;
    engine::Quat clearAngle;
    float knifeRotationTime = 0.25f;  // seconds of a turn between the two angles
};

class MVKnifeDataSO {
  public:
    MVKnifeData knifeData;
};

// cutSoapLayer, cutAngle and clearAngle are required; knifeRotationTime may be left out.
void ReadAsset(const engine::AssetReader& reader, MVKnifeData& out);
void ReadAsset(const engine::AssetReader& reader, MVKnifeDataSO& out);

}  // namespace Morvane::Morvane::Knife
