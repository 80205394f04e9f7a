#include "ui/animations/animation_base.h"

#include "platform/debug.h"
#include "platform/engine.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/rect_transform.h"

namespace Morvane::UI {

engine::RectTransform* VN_UIComponents_AnimationBase::RectTransform() {
    if (!rectTransform) {
        rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    }
    return rectTransform.get();
}

engine::RectTransform* VN_UIComponents_AnimationBase::RequireRect(const char* kind) {
    engine::RectTransform* rect = RectTransform();
    if (!rect) {
        Debug::LogError("UI: [" + gameObject()->name() + "] " + kind +
                        " animation has no rect transform to move");
    }
    return rect;
}

void VN_UIComponents_AnimationBase::set_IsShowing(bool value) {
    _isShowing = value;
    _leaving = false;
}

const std::string& VN_UIComponents_AnimationBase::ShowAnimID() {
    if (_showAnimID.empty()) {
        _showAnimID = std::to_string(GetInstanceID()) + "_Show_Animation";
    }
    return _showAnimID;
}

const std::string& VN_UIComponents_AnimationBase::HideAnimID() {
    if (_hideAnimID.empty()) {
        _hideAnimID = std::to_string(GetInstanceID()) + "_Hide_Animation";
    }
    return _hideAnimID;
}

void VN_UIComponents_AnimationBase::PlayActivateAnim() {
    if (!_isShowing && !_leaving) {
        SetActivateValues();
    }
    engine::Tween entrance = StartActivateAnimation(ShowAnimID());
    // The callback holds a weak handle: the tween is bound to what it moves, which may be
    // another object than this component's.
    entrance.SetDelay(activationDelay)
        .OnStart([self = engine::Ref<VN_UIComponents_AnimationBase>(this), entrance] {
            if (VN_UIComponents_AnimationBase* animation = self.get()) {
                animation->BeginEntrance(entrance);
            }
        });
}

void VN_UIComponents_AnimationBase::BeginEntrance(engine::Tween entrance) {
    // The element's Show and makeAuto both ask when a shown element is enabled: one entrance.
    if (_entrance.IsActive() && !(_entrance == entrance)) {
        entrance.Kill();
        return;
    }
    _entrance = entrance;
    _isShowing = true;
    _leaving = false;
}

void VN_UIComponents_AnimationBase::PlayDeactivateAnim() {
    // Without this test a fade hidden before its entrance began would flash fully opaque.
    if (_isShowing) {
        SetDeactivateValues();
    }
    engine::Tween exit = StartDeactivateAnimation(HideAnimID());
    exit.SetDelay(deactivationDelay)
        .OnStart([self = engine::Ref<VN_UIComponents_AnimationBase>(this), exit] {
            if (VN_UIComponents_AnimationBase* animation = self.get()) {
                animation->BeginExit(exit);
            }
        });
}

void VN_UIComponents_AnimationBase::BeginExit(engine::Tween exit) {
    if (!_isShowing) {
        exit.Kill();
        return;
    }
    _exit = exit;
    _isShowing = false;
    _leaving = true;
}

// Without a tween manager there is nothing to stop; none is made while scenes are torn down.
void VN_UIComponents_AnimationBase::KillShowAnimations() {
    if (auto* tweens = engine().FindSubsystem<engine::TweenManager>()) {
        tweens->KillByTag(ShowAnimID());
    }
}

void VN_UIComponents_AnimationBase::KillHideAnimations() {
    if (auto* tweens = engine().FindSubsystem<engine::TweenManager>()) {
        tweens->KillByTag(HideAnimID());
    }
}

void VN_UIComponents_AnimationBase::OnEnable() {
    VN_EventSystem_EventListener::OnEnable();
    if (makeAuto) {
        // Each enable plays the whole entrance, even for a component left shown when its
        // object was switched off (a screen closed over it).
        _isShowing = false;
        _leaving = false;
        PlayActivateAnim();
    }
}

void VN_UIComponents_AnimationBase::Finish(engine::Tween& running) {
    if (running.IsActive()) {
        running.Complete();
    }
    running = engine::Tween();
}

void VN_UIComponents_AnimationBase::OnDisable() {
    VN_EventSystem_EventListener::OnDisable();
    Finish(_entrance);
    Finish(_exit);
    KillHideAnimations();
    KillShowAnimations();
    _leaving = false;
}

}  // namespace Morvane::UI
