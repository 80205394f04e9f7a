/*
 * Shows and hides an object together with the animations under it. Show and Hide flip `showing`,
 * stop the opposite animations, start their own and return the longest time. Hide leaves a tagged
 * delayed call that switches the object off, and both ways of showing cancel that call first. The
 * immediate forms do their work within the call.
 */
#include "ui/ui_element.h"

#include <algorithm>
#include <vector>

#include "platform/engine.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/rect_transform.h"
#include "ui/animations/animation_base.h"

namespace Core::UISystem {

namespace {
using Animation = Morvane::UI::VN_UIComponents_AnimationBase;

// On the object and its active descendants, in hierarchy order.
std::vector<Animation*> AnimationsOf(const engine::GameObject& object) {
    return object.GetComponentsInChildren<Animation>();
}
}  // namespace

engine::RectTransform* VN_UISystem_UIElement::RectTransform() {
    if (!_rectTransform) {
        _rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    }
    return _rectTransform.get();
}

std::string VN_UISystem_UIElement::ShowAnimID() const {
    // The instance id keeps the tags of different objects apart, so killing one element's pending
    // call leaves the others alone.
    return std::to_string(gameObject()->GetInstanceID()) + "_Show";
}

std::string VN_UISystem_UIElement::HideAnimID() const {
    return std::to_string(gameObject()->GetInstanceID()) + "_Hide";
}

void VN_UISystem_UIElement::CancelPendingDeactivation() {
    // After a 0.5 s Hide and a Show 0.2 s later, the old call would otherwise switch the object
    // off 0.3 s into the entrance.
    engine().Subsystem<engine::TweenManager>().KillByTag(HideAnimID());
}

float VN_UISystem_UIElement::Show() {
    if (showing) {
        return 0;
    }
    showing = true;
    bool reopenedAtOnce = _hiddenAtFrame == engine().clock().frameCount;
    CancelPendingDeactivation();
    // Must come before the animations are gathered, because that search passes over inactive
    // objects.
    gameObject()->SetActive(true);
    float longest = 0;
    for (Animation* animation : AnimationsOf(*gameObject())) {
        animation->KillHideAnimations();
        if (reopenedAtOnce) {
            // The exit was stopped before it began, so the animation still counts as shown and
            // would turn back from where it stands: it starts over from its start values.
            animation->set_IsShowing(false);
        }
        animation->PlayActivateAnim();
        // The animations run side by side, so the longest counts: 0.3 s after a 0.2 s delay and
        // 0.4 s with no delay give 0.5.
        longest = std::max(longest, animation->duration + animation->activationDelay);
    }
    return longest;
}

void VN_UISystem_UIElement::ShowImmediate() {
    if (showing) {
        return;
    }
    showing = true;
    CancelPendingDeactivation();
    gameObject()->SetActive(true);
    for (Animation* animation : AnimationsOf(*gameObject())) {
        animation->KillHideAnimations();
        animation->ActivateImmediate();
        animation->set_IsShowing(true);
    }
}

float VN_UISystem_UIElement::Hide() {
    if (!showing) {
        return 0;
    }
    showing = false;
    _hiddenAtFrame = engine().clock().frameCount;
    // Stays 0 when there are no animations; the switch-off still goes through the delayed call.
    float longest = 0;
    for (Animation* animation : AnimationsOf(*gameObject())) {
        animation->KillShowAnimations();
        animation->PlayDeactivateAnim();
        longest = std::max(longest, animation->duration + animation->deactivationDelay);
    }
    // Made after the exits, so in the frame they end the exits write their last values first.
    engine()
        .Subsystem<engine::TweenManager>()
        .DelayedCall(
            longest, [this] { gameObject()->SetActive(false); }, false)
        .SetTag(HideAnimID())
        .SetTarget(this);
    return longest;
}

void VN_UISystem_UIElement::HideImmediate() {
    // An exit already running counts as hidden, so a call in the middle of it leaves it to finish.
    if (!showing) {
        return;
    }
    showing = false;
    for (Animation* animation : AnimationsOf(*gameObject())) {
        animation->KillShowAnimations();
        animation->DeactivateImmediate();
        animation->set_IsShowing(false);
    }
    // Last, so that the animations are still found and set while the object is active.
    gameObject()->SetActive(false);
}

}  // namespace Core::UISystem
