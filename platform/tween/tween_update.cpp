// The per-frame pass over the active tweens. Most tweens are mid-loop with nothing to fire, so
// they take a short path here; everything else goes through the timeline (tween_timeline.cpp).
#include "platform/log.h"
#include "platform/tween/tween_manager.h"

namespace engine {

using tween_detail::SlotState;

namespace {
// The linear ease, as its function gives it, without the call: the coin flights are linear.
float Linear(float t) {
    return t <= 0 ? 0 : t >= 1 ? 1 : t;
}
}  // namespace

void TweenManager::Update(UpdateMode mode, float deltaTime, float unscaledDeltaTime) {
    if (_modeCount[static_cast<int>(mode)] == 0) {
        return;
    }
    if (_updating) {
        log::Error("TWEEN: [TweenManager] update asked for from inside a tween update; ignored");
        return;
    }
    Busy busy(*this);
    _updating = true;
    // Tweens made by callbacks during this pass join the list behind `count` and wait.
    const std::size_t count = _active.size();
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t i = _active[k];
        Slot& s = SlotAt(i);
        if (s.steady && s.updateMode == mode && s.playing && !s.TargetDead()) {
            const float step = (s.realTime ? unscaledDeltaTime : deltaTime) * s.timeScale;
            const float position = s.position + step;
            if (position < s.duration) {
                s.position = position;
                // Delayed calls have no track: they only wait, and fire when they end.
                if (tween_detail::TweenTrack* track = s.track.get()) {
                    float t = position * s.invDuration;
                    if (s.loopType == LoopType::Yoyo && (s.completedLoops & 1)) {
                        t = 1 - t;
                    }
                    track->Apply(s.ease == Ease::Linear ? Linear(t) : s.easeFunction(t));
                }
                if (s.hasOnUpdate) {
                    Fire(i, tween_detail::kOnUpdate, MarkOf(s));
                }
                continue;
            }
        } else if (WaitingOutDelay(s, mode, deltaTime, unscaledDeltaTime)) {
            continue;
        }
        UpdateSlot(i, mode, deltaTime, unscaledDeltaTime);
    }
    _updating = false;
}

bool TweenManager::WaitingOutDelay(Slot& s, UpdateMode mode, float deltaTime,
                                   float unscaledDeltaTime) {
    // The same steps as the start of Advance: a tween that stays inside its delay this frame
    // only counts the time (staggered coin flights wait a few frames each).
    if (s.delayElapsed >= s.delay || s.state != SlotState::Live || s.nested ||
        s.updateMode != mode || !s.playing || s.TargetDead()) {
        return false;
    }
    const float elapsed =
        s.delayElapsed + (s.realTime ? unscaledDeltaTime : deltaTime) * s.timeScale;
    if (elapsed >= s.delay) {
        return false;
    }
    s.delayElapsed = elapsed;
    return true;
}

void TweenManager::UpdateSlot(std::uint32_t i, UpdateMode mode, float deltaTime,
                              float unscaledDeltaTime) {
    Slot& s = SlotAt(i);
    if (s.state != SlotState::Live || s.nested || s.updateMode != mode) {
        return;
    }
    if (s.TargetDead()) {
        Retire(i, false);
        return;
    }
    if (s.playing) {
        Advance(i, (s.realTime ? unscaledDeltaTime : deltaTime) * s.timeScale);
    }
}

}  // namespace engine
