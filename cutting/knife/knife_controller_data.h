#pragma once
// Settings of the knife's endless loop: how fast (or how long) the cut and the return take,
// and their ease. KnifeControllerDataSO is the data asset that holds them.
#include <utility>

#include "platform/ease.h"
#include "platform/math.h"
#include "platform/resources.h"
#include "platform/transform.h"
#include "platform/tween/tween.h"

namespace Morvane::Morvane::Knife {

class KnifeControllerData {
  public:
    float knifeTweenDuration = 3;  // seconds of the cut when time-based
    float knifeTweenSpeed = 3;     // world units per second of the cut when speed-based
    engine::Ease knifeTweenEaseType = engine::Ease::InOutSine;
    bool speedBased = true;

    // A world move of `transform` to `targetPosition`. A return takes 1.1 times the amount: a
    // tenth slower when time-based, a tenth faster when speed-based.
    engine::Tween MoveTween(engine::Transform& transform, engine::Vec3 targetPosition,
                            bool returnTween) const;
    // (speed-based, amount) of the move from the long to the short start point.
    std::pair<bool, float> GetLongToShortCutTweenData() const;
};

class KnifeControllerDataSO {
  public:
    KnifeControllerData knifeControllerData;
};

// Every member may be left out and keeps its default.
void ReadAsset(const engine::AssetReader& reader, KnifeControllerData& out);
void ReadAsset(const engine::AssetReader& reader, KnifeControllerDataSO& out);

}  // namespace Morvane::Morvane::Knife
