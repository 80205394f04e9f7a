#pragma once
// The scale: the object grows from a point to the local scale it had when created, and
// shrinks back.

#include "platform/math.h"
#include "ui/animations/animation_base.h"

namespace Morvane::UI {

// Both directions take the tween library's default ease.
class VN_UIComponents_Animation_TransformScale : public VN_UIComponents_AnimationBase {
  public:
    // The local scale when shown: its scale when created.
    engine::Vec3 endScale;

    void Awake() override;
    void SetActivateValues() override;
    engine::Tween StartActivateAnimation(const std::string& ShowAnimID) override;
    engine::Tween StartDeactivateAnimation(const std::string& HideAnimID) override;
    void ActivateImmediate() override;
    void DeactivateImmediate() override;
};

}  // namespace Morvane::UI
