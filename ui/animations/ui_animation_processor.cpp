/*
 * Shows or hides a whole list of animatables in one call and returns the longest time among them.
 * isShowing makes repeated calls return 0 without touching the entries.
 */
#include "ui/animations/ui_animation_processor.h"

#include <algorithm>
#include <string>

#include "platform/debug.h"

namespace Morvane::UI {

IUIAnimatable* VN_UISystem_AnimatableData::UIAnimatable() const {
    engine::GameObject* object = animatable.get();
    return object ? object->GetComponent<IUIAnimatable>() : nullptr;
}

float UIAnimationProcessor::Show() {
    if (isShowing) {
        return 0;
    }
    // Set before the entries run, so a nested Show from one of them returns 0 instead of starting
    // the list again.
    isShowing = true;
    return Run(true);
}

float UIAnimationProcessor::Hide() {
    if (!isShowing) {
        return 0;
    }
    isShowing = false;
    return Run(false);
}

float UIAnimationProcessor::Run(bool show) {
    float longest = 0;
    for (std::size_t i = 0; i < animatableData.size(); ++i) {
        const VN_UISystem_AnimatableData& entry = animatableData[i];
        IUIAnimatable* animatable = entry.UIAnimatable();
        if (!animatable) {
            Debug::LogError("UI: [UIAnimationProcessor] entry " + std::to_string(i) +
                            " has no animatable");
            continue;
        }
        float seconds = show ? animatable->Show() : animatable->Hide();
        // Delay 0.2 with 0.5 seconds and delay 0 with 0.6 give 0.7, the larger sum. An empty list
        // gives 0.
        longest = std::max(longest, entry.delay + seconds);
    }
    return longest;
}

}  // namespace Morvane::UI
