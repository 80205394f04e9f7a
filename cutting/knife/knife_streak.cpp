/*
 * Measures the parent transform's speed along world z from frame to frame and turns it into the
 * length, side and opacity of a band. The speed-up and a purchase both fade the band in; a
 * purchase also stretches it.
 */
#include "cutting/knife/knife_streak.h"

#include <algorithm>
#include <cmath>

#include "cutting/morvane_game_manager.h"
#include "platform/clock.h"
#include "platform/transform.h"

namespace Morvane::Morvane::Knife {

void KnifeStreak::Start() {
    if (look) {
        _base = look->color();
    }
    if (engine::Renderer* r = band.get()) {
        r->set_enabled(false);
    }
}

void KnifeStreak::SubscribeEvents() {
    _speed.Listen(::Morvane::UpgradeType::Speed, this, &KnifeStreak::Lengthen);
}

void KnifeStreak::UnsubscribeEvents() {
    _speed.Stop();
}

void KnifeStreak::Update() {
    engine::Renderer* renderer = band.get();
    engine::Transform* knife = transform()->parent();
    float step = engine::Time::deltaTime();
    // The speed below divides by the step, so a frame in which no time passes is left out and the
    // last position stays as it was.
    if (!renderer || !look || !knife || step <= 0) {
        return;
    }
    engine::Vec3 at = knife->position();
    // The first measured frame has no earlier position and counts as standing still.
    float velocity = _hasLast ? (at.z - _last.z) / step : 0;
    _last = at;
    _hasLast = true;
    bool spedUp = !MorvaneGameManager::IsNull() && MorvaneGameManager::Instance()->isSpeedUp;
    // A running boost lights the band by itself, without a tap.
    float target = spedUp || _boost > 0 ? 1.0f : 0.0f;
    _amount += (target - _amount) * std::min(1.0f, step * (target > _amount ? 18.0f : 5.0f));
    _boost = std::max(0.0f, _boost - step / boostSeconds);
    // At 5 units per second the band is 0.3 long, and 0.75 with a full boost.
    float length = std::abs(velocity) * streakSeconds * (1 + boost * _boost);
    bool shown = _amount > 0.02f && length > 0.02f;
    renderer->set_enabled(shown);
    if (!shown) {
        return;
    }
    // Behind the spine while cutting towards the edge, behind the edge on the way back.
    bool towardsEdge = velocity < 0;
    transform()->set_localEulerAngles({0, towardsEdge ? 0.0f : 180.0f, 0});
    engine::Vec3 p = transform()->localPosition();
    transform()->set_localPosition({p.x, p.y, towardsEdge ? halfDepth : -halfDepth});
    transform()->set_localScale({1, 1, length});
    look->set_color({_base.r, _base.g, _base.b, maxAlpha * _amount});
}

}  // namespace Morvane::Morvane::Knife
