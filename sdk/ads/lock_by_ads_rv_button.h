#pragma once
// The ad-lock badge on a rewarded button: it wiggles once each time its parent area comes
// fully on screen, checking a little over once a second.

#include <string_view>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/render/animator.h"
#include "platform/ui/rect_transform.h"

namespace Core::UISystem {

class VN_UI_LockByAdsRvButton : public engine::Component {
  public:
    static constexpr std::string_view WiggleTrigger = "Wiggle";

    // Default to the animator on this object and the parent's rect, when not authored.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::RectTransform> _parentRectTransform;
    float _timer = 0;
    bool _isAnimPlayed = false;

    void PlayWiggleAnim();

    void Start() override;
    void Update() override;
};

// Whether all four corners of the rect lie on the screen (a screen canvas's world space).
bool IsVisibleOnScreen(const engine::RectTransform& rect, float screenWidth, float screenHeight);

}  // namespace Core::UISystem
