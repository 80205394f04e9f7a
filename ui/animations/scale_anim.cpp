/*
 * Grows and shrinks a rect by its width and height, leaving its local scale alone. The full size
 * is captured on waking and serves as the target of each show, so the rect must have its final
 * size by then. Without a rect, nothing is resized and the tweens come back empty.
 */
#include "ui/animations/scale_anim.h"

#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

namespace Morvane::UI {

namespace {
constexpr const char* kKind = "size";
}

void VN_UIComponents_Animation_ScaleAnim::Awake() {
    if (engine::RectTransform* rect = RequireRect(kKind)) {
        // A 300 by 120 rect gives endScale (300, 120): units of size, not a factor. Captured after
        // a collapse it would be (0, 0), and showing would reveal nothing.
        endScale = rect->rect().size();
    }
}

void VN_UIComponents_Animation_ScaleAnim::SetActivateValues() {
    if (engine::RectTransform* rect = RequireRect(kKind)) {
        rect->SetSize({0, 0});
    }
}

engine::Tween VN_UIComponents_Animation_ScaleAnim::StartActivateAnimation(
    const std::string& ShowAnimID) {
    engine::RectTransform* rect = RequireRect(kKind);
    if (!rect) {
        return {};
    }
    return engine::TweenSize(*rect, endScale, duration).SetEase(ease).SetTag(ShowAnimID);
}

engine::Tween VN_UIComponents_Animation_ScaleAnim::StartDeactivateAnimation(
    const std::string& HideAnimID) {
    engine::RectTransform* rect = RequireRect(kKind);
    if (!rect) {
        return {};
    }
    return engine::TweenSize(*rect, {0, 0}, duration).SetEase(ease).SetTag(HideAnimID);
}

void VN_UIComponents_Animation_ScaleAnim::ActivateImmediate() {
    if (engine::RectTransform* rect = RequireRect(kKind)) {
        rect->SetSize(endScale);
    }
}

void VN_UIComponents_Animation_ScaleAnim::DeactivateImmediate() {
    SetActivateValues();
}

}  // namespace Morvane::UI
