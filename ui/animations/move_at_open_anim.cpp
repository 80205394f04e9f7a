/*
 * Slides a rect between startPosition, where it is hidden, and endPosition, where it rests. The
 * resting place is captured on waking, so the rect must already stand there by then. Without a
 * rect, setters do nothing and the tween methods return an empty Tween.
 */
#include "ui/animations/move_at_open_anim.h"

#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

namespace Morvane::UI {

namespace {
constexpr const char* kKind = "slide";
}

void VN_UIComponents_Animation_MoveAtOpenAnim::Awake() {
    if (engine::RectTransform* rect = RequireRect(kKind)) {
        // Read before SetActivateValues moves the rect; read later, the hidden position would be
        // taken for the resting one and the slide would go nowhere.
        engine::Vec2 placed = rect->anchoredPosition();
        endPosition = {placed.x, placed.y, 0};
    }
}

void VN_UIComponents_Animation_MoveAtOpenAnim::SetActivateValues() {
    if (engine::RectTransform* rect = RequireRect(kKind)) {
        rect->set_anchoredPosition(startPosition);
    }
}

engine::Tween VN_UIComponents_Animation_MoveAtOpenAnim::StartActivateAnimation(
    const std::string& ShowAnimID) {
    engine::RectTransform* rect = RequireRect(kKind);
    if (!rect) {
        return {};
    }
    return engine::TweenAnchoredPosition(*rect, {endPosition.x, endPosition.y}, duration)
        .SetEase(ease)
        .SetTag(ShowAnimID);
}

engine::Tween VN_UIComponents_Animation_MoveAtOpenAnim::StartDeactivateAnimation(
    const std::string& HideAnimID) {
    engine::RectTransform* rect = RequireRect(kKind);
    if (!rect) {
        return {};
    }
    return engine::TweenAnchoredPosition(*rect, startPosition, duration)
        .SetEase(ease)
        .SetTag(HideAnimID);
}

void VN_UIComponents_Animation_MoveAtOpenAnim::ActivateImmediate() {
    if (engine::RectTransform* rect = RequireRect(kKind)) {
        rect->set_anchoredPosition({endPosition.x, endPosition.y});
    }
}

void VN_UIComponents_Animation_MoveAtOpenAnim::DeactivateImmediate() {
    // Hidden and about to enter are the same place, so both share one setter.
    SetActivateValues();
}

}  // namespace Morvane::UI
