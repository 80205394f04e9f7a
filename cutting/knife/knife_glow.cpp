/*
 * Blends the steel's colour each frame from the colour found at Start towards the glow colour. The
 * speed-up glow and the purchase flash run separately, and the stronger one sets the blend.
 */
#include "cutting/knife/knife_glow.h"

#include <algorithm>

#include "cutting/morvane_game_manager.h"
#include "platform/clock.h"

namespace Morvane::Morvane::Knife {

void KnifeGlow::Start() {
    if (steel) {
        _base = steel->color();
    }
}

void KnifeGlow::SubscribeEvents() {
    _speed.Listen(::Morvane::UpgradeType::Speed, this, &KnifeGlow::Flash);
}

void KnifeGlow::UnsubscribeEvents() {
    _speed.Stop();
}

void KnifeGlow::Update() {
    if (!steel) {
        return;
    }
    float step = engine::Time::unscaledDeltaTime();
    bool spedUp = !MorvaneGameManager::IsNull() && MorvaneGameManager::Instance()->isSpeedUp;
    float target = spedUp ? speedUpGlow : 0;
    // Quick to light, a little slower to fade, so a stream of taps keeps it lit.
    _glow += (target - _glow) * std::min(1.0f, step * (target > _glow ? 20.0f : 6.0f));
    // Falls evenly from 1 to 0 over flashSeconds: at 0.6 seconds, a 0.06 second frame takes off
    // 0.1.
    _flash = std::max(0.0f, _flash - step / flashSeconds);
    float amount = std::max(_glow, _flash);
    // Blending from the stored base rather than the current colour keeps the tint from building up
    // frame by frame.
    engine::Color c{_base.r + (glowColor.r - _base.r) * amount,
                    _base.g + (glowColor.g - _base.g) * amount,
                    _base.b + (glowColor.b - _base.b) * amount, _base.a};
    steel->set_color(c);
}

}  // namespace Morvane::Morvane::Knife
