/*
 * Fades a canvas group by driving its alpha between 0 and 1. The group is cached when the
 * component wakes and fetched again on demand, so one added later is still picked up. Each change
 * of alpha goes through that lookup: with no group an error is logged, instant changes do nothing
 * and the tween methods return an empty Tween.
 */
#include "ui/animations/fade_anim.h"

#include "platform/debug.h"
#include "platform/game_object.h"
#include "platform/ui/ui_tweens.h"

namespace BaseProject::Core::UISystem::Animation {

void VN_UIComponents_Animation_FadeAnim::Awake() {
    _canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
}

engine::CanvasGroup* VN_UIComponents_Animation_FadeAnim::Group() {
    if (!_canvasGroup) {
        _canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    }
    if (!_canvasGroup) {
        Debug::LogError("UI: [" + gameObject()->name() + "] fade animation has no canvas group");
    }
    return _canvasGroup.get();
}

void VN_UIComponents_Animation_FadeAnim::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = Group()) {
        group->set_alpha(alpha);
    }
}

void VN_UIComponents_Animation_FadeAnim::SetActivateValues() {
    SetAlpha(0);
}

engine::Tween VN_UIComponents_Animation_FadeAnim::StartActivateAnimation(
    const std::string& ShowAnimID) {
    engine::CanvasGroup* group = Group();
    // The tween is given only its end value, so SetActivateValues puts the alpha at 0 beforehand.
    // The tag lets the caller find this tween by its ID.
    return group ? engine::TweenFade(*group, 1, duration).SetTag(ShowAnimID) : engine::Tween();
}

void VN_UIComponents_Animation_FadeAnim::SetDeactivateValues() {
    SetAlpha(1);
}

engine::Tween VN_UIComponents_Animation_FadeAnim::StartDeactivateAnimation(
    const std::string& HideAnimID) {
    engine::CanvasGroup* group = Group();
    return group ? engine::TweenFade(*group, 0, duration).SetTag(HideAnimID) : engine::Tween();
}

void VN_UIComponents_Animation_FadeAnim::ActivateImmediate() {
    SetAlpha(1);
}

void VN_UIComponents_Animation_FadeAnim::DeactivateImmediate() {
    SetAlpha(0);
}

}  // namespace BaseProject::Core::UISystem::Animation
