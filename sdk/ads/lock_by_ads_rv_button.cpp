/*
 * Draws attention to a rewarded button by firing an animator trigger when its parent rect enters
 * the screen. Update samples the position on a timer, and _isAnimPlayed holds the trigger back
 * until the rect has been seen off screen again.
 */
#include "sdk/ads/lock_by_ads_rv_button.h"

#include "platform/engine.h"
#include "platform/game_object.h"

namespace Core::UISystem {

bool IsVisibleOnScreen(const engine::RectTransform& rect, float screenWidth, float screenHeight) {
    for (const engine::Vec3& corner : rect.GetWorldCorners()) {
        // The edges count as inside: with a width of 1080, a corner at x = 1080 passes and one at
        // 1080.5 fails. A rect larger than the screen never passes.
        if (corner.x < 0 || corner.x > screenWidth || corner.y < 0 || corner.y > screenHeight) {
            return false;
        }
    }
    return true;
}

void VN_UI_LockByAdsRvButton::Start() {
    if (!_animator) {
        _animator = gameObject()->GetComponent<engine::Animator>();
    }
    if (!_parentRectTransform) {
        if (engine::Transform* parent = transform()->parent()) {
            // A parent that is not a RectTransform gives null here, and Update then treats the
            // badge as not visible, so it does not wiggle.
            _parentRectTransform = dynamic_cast<engine::RectTransform*>(parent);
        }
    }
}

void VN_UI_LockByAdsRvButton::Update() {
    // The timer restarts from 0 and drops the excess: with frames of 0.4 s the check falls at 1.2
    // s.
    _timer += engine().clock().deltaTime;
    if (_timer <= 1) {
        return;
    }
    const engine::ScreenInfo& screen = engine().screen();
    bool visible = _parentRectTransform &&
                   IsVisibleOnScreen(*_parentRectTransform, static_cast<float>(screen.width),
                                     static_cast<float>(screen.height));
    if (visible && !_isAnimPlayed) {
        PlayWiggleAnim();
    } else if (!visible) {
        // Rearms the wiggle. A rect that leaves and returns between two checks is not noticed and
        // does not wiggle again.
        _isAnimPlayed = false;
    }
    _timer = 0;
}

void VN_UI_LockByAdsRvButton::PlayWiggleAnim() {
    if (_animator) {
        _animator->SetTrigger(WiggleTrigger);
    }
    _isAnimPlayed = true;
}

}  // namespace Core::UISystem
