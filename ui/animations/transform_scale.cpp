/*
 * Shows and hides an object by tweening its transform's local scale between zero and the scale
 * captured on waking. It works on the transform directly, so no rect is required.
 */
#include "ui/animations/transform_scale.h"

#include "platform/transform.h"
#include "platform/tween/transform_tweens.h"

namespace Morvane::UI {

void VN_UIComponents_Animation_TransformScale::Awake() {
    // An object authored at (1.5, 1.5, 1) returns to exactly that, not to (1, 1, 1). This must run
    // before SetActivateValues zeroes the scale.
    endScale = transform()->localScale();
}

void VN_UIComponents_Animation_TransformScale::SetActivateValues() {
    transform()->set_localScale({0, 0, 0});
}

engine::Tween VN_UIComponents_Animation_TransformScale::StartActivateAnimation(
    const std::string& ShowAnimID) {
    return engine::TweenScale(*transform(), endScale, duration).SetTag(ShowAnimID);
}

engine::Tween VN_UIComponents_Animation_TransformScale::StartDeactivateAnimation(
    const std::string& HideAnimID) {
    return engine::TweenScale(*transform(), engine::Vec3{0, 0, 0}, duration).SetTag(HideAnimID);
}

void VN_UIComponents_Animation_TransformScale::ActivateImmediate() {
    transform()->set_localScale(endScale);
}

void VN_UIComponents_Animation_TransformScale::DeactivateImmediate() {
    SetActivateValues();
}

}  // namespace Morvane::UI
