#pragma once
// The resting placement of every piece of the reusable slice, recorded when the slice is
// authored, so a recycled slice can put its pieces back before it is cut again.
#include <vector>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/physics/collider.h"
#include "platform/resources.h"

namespace Morvane::Morvane::Soap {

class TransformData {
  public:
    engine::Vec3 localPosition;
    engine::Quat localRotation;
    engine::Vec3 localScale = engine::Vec3::One();  // recorded, not used when pieces go back
};

class MVSoapPiecesPositionDataSO {
  public:
    std::vector<TransformData> positions;  // one per piece collider, in collider order

    // The i-th collider's transform gets the local position and rotation of positions[i].
    void RePositionPieces(const std::vector<engine::Ref<engine::Collider>>& colliders) const;
};

// {"localPosition": [x, y, z], "localRotation": [x, y, z, w], "localScale": [x, y, z]};
// rotation and scale may be left out.
void ReadAsset(const engine::AssetReader& reader, TransformData& out);
void ReadAsset(const engine::AssetReader& reader, MVSoapPiecesPositionDataSO& out);

}  // namespace Morvane::Morvane::Soap
