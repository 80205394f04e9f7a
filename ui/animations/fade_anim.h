#pragma once
// The fade: the canvas group on its object fades in from transparent and out from fully
// opaque.

#include "platform/object.h"
#include "platform/ui/canvas_group.h"
#include "ui/animations/animation_base.h"

namespace BaseProject::Core::UISystem::Animation {

// Both directions take the tween library's default ease.
class VN_UIComponents_Animation_FadeAnim : public ::Morvane::UI::VN_UIComponents_AnimationBase {
  public:
    void Awake() override;
    void SetActivateValues() override;
    engine::Tween StartActivateAnimation(const std::string& ShowAnimID) override;
    void SetDeactivateValues() override;
    engine::Tween StartDeactivateAnimation(const std::string& HideAnimID) override;
    void ActivateImmediate() override;
    void DeactivateImmediate() override;

    engine::CanvasGroup* canvasGroup() const { return _canvasGroup.get(); }

  private:
    // The group, looked up again if missing; nullptr with an error when there is none.
    engine::CanvasGroup* Group();
    void SetAlpha(float alpha);

    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace BaseProject::Core::UISystem::Animation
