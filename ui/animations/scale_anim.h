#pragma once
// The size: the rect grows from nothing to the size it had when created, and shrinks back.

#include "platform/math.h"
#include "ui/animations/animation_base.h"

namespace Morvane::UI {

class VN_UIComponents_Animation_ScaleAnim : public VN_UIComponents_AnimationBase {
  public:
    // The rect's width and height when shown: its size when created.
    engine::Vec2 endScale;

    void Awake() override;
    void SetActivateValues() override;
    engine::Tween StartActivateAnimation(const std::string& ShowAnimID) override;
    engine::Tween StartDeactivateAnimation(const std::string& HideAnimID) override;
    void ActivateImmediate() override;
    void DeactivateImmediate() override;
};

}  // namespace Morvane::UI
