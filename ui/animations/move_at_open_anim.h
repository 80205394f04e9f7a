#pragma once
// The slide: the rect enters from an authored anchored position off screen to where it was
// placed, and leaves back to it.

#include "platform/math.h"
#include "ui/animations/animation_base.h"

namespace Morvane::UI {

class VN_UIComponents_Animation_MoveAtOpenAnim : public VN_UIComponents_AnimationBase {
  public:
    // Where it enters from and leaves to.
    engine::Vec2 startPosition;
    // Where it rests when shown: the rect's anchored position when created (z = 0).
    engine::Vec3 endPosition;

    void Awake() override;
    void SetActivateValues() override;
    engine::Tween StartActivateAnimation(const std::string& ShowAnimID) override;
    engine::Tween StartDeactivateAnimation(const std::string& HideAnimID) override;
    void ActivateImmediate() override;
    void DeactivateImmediate() override;
};

}  // namespace Morvane::UI
