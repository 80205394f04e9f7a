/*
 * Turns the loop's settings into a tween for the cut and return, and into the values for the move
 * between start points. One flag decides whether an amount is a speed or a duration, and it
 * travels with the amount so the receiver reads the number in the right unit.
 */
#include "cutting/knife/knife_controller_data.h"

#include "cutting/authored_values.h"
#include "platform/tween/transform_tweens.h"

namespace Morvane::Morvane::Knife {

namespace {
constexpr float kReturnFactor = 1.1f;
constexpr float kRepositionDurationFactor = 0.5f;
}  // namespace

engine::Tween KnifeControllerData::MoveTween(engine::Transform& transform,
                                             engine::Vec3 targetPosition, bool returnTween) const {
    // With the defaults a return runs at 3.3 units per second; time-based, it takes 3.3 seconds.
    float amount = speedBased ? knifeTweenSpeed : knifeTweenDuration;
    if (returnTween) {
        amount *= kReturnFactor;
    }
    return engine::TweenPosition(transform, targetPosition, amount)
        .SetEase(knifeTweenEaseType)
        .SetSpeedBased(speedBased);
}

std::pair<bool, float> KnifeControllerData::GetLongToShortCutTweenData() const {
    if (speedBased) {
        return {true, knifeTweenSpeed};
    }
    // Only a fixed duration is halved, 3 seconds becoming 1.5; at a set speed the time already
    // follows from the distance.
    return {false, knifeTweenDuration * kRepositionDurationFactor};
}

void ReadAsset(const engine::AssetReader& reader, KnifeControllerData& out) {
    out.knifeTweenDuration = reader.FloatOr("knifeTweenDuration", out.knifeTweenDuration);
    out.knifeTweenSpeed = reader.FloatOr("knifeTweenSpeed", out.knifeTweenSpeed);
    // ReadEase is given no fallback, so the key is tested first to keep the default ease.
    if (reader.Has("knifeTweenEaseType")) {
        out.knifeTweenEaseType = cutting::ReadEase(reader, "knifeTweenEaseType");
    }
    out.speedBased = reader.BoolOr("speedBased", out.speedBased);
}

void ReadAsset(const engine::AssetReader& reader, KnifeControllerDataSO& out) {
    ReadAsset(reader.Object("knifeControllerData"), out.knifeControllerData);
}

}  // namespace Morvane::Morvane::Knife
