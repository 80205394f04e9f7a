// Tween handle calls: each finds its tween (or does nothing when it is gone) and forwards.
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/tween/tween_manager.h"

namespace engine {

using tween_detail::kNoSlot;
using tween_detail::Slot;
using tween_detail::SlotKind;

// The setting writers call this directly, so they also reach tweens inside a sequence, while
// playback controls go through Control and are refused there. The index is set only when an owner
// is found.
template <class Act>
void TweenHandle::WithTween(Act&& act) const {
    std::uint32_t i;
    if (TweenManager* m = TweenManager::Owner(*this, &i)) {
        act(*m, i);
    }
}

template <class Act>
void TweenHandle::Control(const char* what, Act&& act) {
    WithTween([&](TweenManager& m, std::uint32_t i) {
        if (!m.RefuseNested(m.SlotAt(i), what)) {
            act(m, i);
        }
    });
}

bool TweenHandle::IsActive() const {
    std::uint32_t i;
    return TweenManager::Owner(*this, &i) != nullptr;
}

bool TweenHandle::IsPlaying() const {
    std::uint32_t i;
    TweenManager* m = TweenManager::Owner(*this, &i);
    if (!m) {
        return false;
    }
    // A tween inside a sequence plays when its outermost sequence does.
    while (m->SlotAt(i).parent != kNoSlot) {
        i = m->SlotAt(i).parent;
    }
    const Slot& s = m->SlotAt(i);
    // The tween's own flag is not consulted when it is nested: inside a paused sequence it reads
    // as not playing, whatever its own state.
    return s.playing && !s.complete;
}

bool TweenHandle::IsComplete() const {
    std::uint32_t i;
    TweenManager* m = TweenManager::Owner(*this, &i);
    return m && m->SlotAt(i).complete;
}

float TweenHandle::Duration(bool includeLoops) const {
    std::uint32_t i;
    TweenManager* m = TweenManager::Owner(*this, &i);
    if (!m) {
        return 0;
    }
    const Slot& s = m->SlotAt(i);
    if (!includeLoops) {
        return s.duration;
    }
    // Endless is stored as a negative loop count, so it needs its own case; multiplying would give
    // a negative time.
    return s.loops < 0 ? INFINITY : s.duration * static_cast<float>(s.loops);
}

float TweenHandle::Elapsed(bool includeLoops) const {
    std::uint32_t i;
    TweenManager* m = TweenManager::Owner(*this, &i);
    if (!m) {
        return 0;
    }
    const Slot& s = m->SlotAt(i);
    if (!includeLoops) {
        return s.position;
    }
    // A complete tween rests at the end of its last loop, which is counted in completedLoops and
    // in position alike. With 3 loops of 2 seconds, 3 completed and position 2, this gives 2 * 2 +
    // 2 = 6, not 8.
    int loops = s.complete ? s.completedLoops - 1 : s.completedLoops;
    return static_cast<float>(loops) * s.duration + s.position;
}

int TweenHandle::CompletedLoops() const {
    std::uint32_t i;
    TweenManager* m = TweenManager::Owner(*this, &i);
    return m ? m->SlotAt(i).completedLoops : 0;
}

float TweenHandle::timeScale() const {
    std::uint32_t i;
    TweenManager* m = TweenManager::Owner(*this, &i);
    // A handle to a tween that is gone reports the neutral scale 1, not 0.
    return m ? m->SlotAt(i).timeScale : 1.0f;
}

// The flag means what the given method takes it for: including the delay for restart and rewind,
// running callbacks for complete, completing first for kill. A refused nested tween never gets as
// far as making the manager busy.
void TweenHandle::ControlBusy(const char* what, void (TweenManager::*act)(std::uint32_t, bool),
                              bool flag) {
    Control(what, [&](TweenManager& m, std::uint32_t i) {
        TweenManager::Busy busy(m);
        (m.*act)(i, flag);
    });
}

void TweenHandle::Restart(bool includeDelay) {
    ControlBusy("Restart", &TweenManager::RestartSlot, includeDelay);
}

void TweenHandle::Rewind(bool includeDelay) {
    ControlBusy("Rewind", &TweenManager::RewindSlot, includeDelay);
}

void TweenHandle::Complete(bool withCallbacks) {
    ControlBusy("Complete", &TweenManager::CompleteSlot, withCallbacks);
}

void TweenHandle::Kill(bool complete) {
    ControlBusy("Kill", &TweenManager::KillSlot, complete);
}

void TweenHandle::PlayNow() {
    Control("Play", [&](TweenManager& m, std::uint32_t i) { m.PlaySlot(i); });
}

void TweenHandle::PauseNow() {
    Control("Pause", [&](TweenManager& m, std::uint32_t i) { m.SlotAt(i).playing = false; });
}

void TweenHandle::WriteEase(Ease ease) {
    WithTween([&](TweenManager& m, std::uint32_t i) {
        Slot& s = m.SlotAt(i);
        s.ease = ease;
        s.easeFunction = EaseFunctionOf(ease);
        // The curve stays stored but is switched off; without this the earlier curve would still
        // count as the tween's ease.
        s.customEase = false;
    });
}

void TweenHandle::WriteEase(const KeyframedCurve& curve) {
    WithTween([&](TweenManager& m, std::uint32_t i) {
        Slot& s = m.SlotAt(i);
        s.curve = curve;
        s.customEase = true;
        s.steady = false;
    });
}

void TweenHandle::WriteLoops(int loops, const LoopType* type) {
    WithTween([&](TweenManager& m, std::uint32_t i) {
        Slot& s = m.SlotAt(i);
        // Any negative count means endless and is stored as -1, except inside a sequence, where it
        // becomes one loop as in AddToSequence. Zero becomes 1.
        s.loops = loops < 0 ? (s.nested ? 1 : -1) : std::max(loops, 1);
        if (type) {
            s.loopType = *type;
        }
    });
}

void TweenHandle::WriteDelay(float seconds) {
    WithTween([&](TweenManager& m, std::uint32_t i) {
        // Once the tween has started its delay is over, and changing it would upset the times
        // already worked out from it.
        if (!m.SlotAt(i).started) {
            m.SlotAt(i).delay = std::max(seconds, 0.0f);
        }
    });
}

void TweenHandle::WriteSpeedBased(bool speedBased) {
    WithTween([&](TweenManager& m, std::uint32_t i) {
        Slot& s = m.SlotAt(i);
        if (s.started || s.kind == SlotKind::Sequence) {
            return;
        }
        // The amount itself is kept, so switching back to seconds before the start restores the
        // duration: an amount of 3 reads as 0 seconds while speed-based and as 3 again afterwards.
        s.speedBased = speedBased;
        // Unknown until the tween starts and measures its distance.
        s.duration = speedBased ? 0 : std::max(s.amount, 0.0f);
    });
}

void TweenHandle::WriteRelative(bool relative) {
    WithTween([&](TweenManager& m, std::uint32_t i) {
        if (!m.SlotAt(i).started) {
            m.SlotAt(i).relative = relative;
        }
    });
}

void TweenHandle::WriteAutoKill(bool autoKill) {
    WithTween([&](TweenManager& m, std::uint32_t i) { m.SlotAt(i).autoKill = autoKill; });
}

void TweenHandle::WriteId(int id) {
    WithTween([&](TweenManager& m, std::uint32_t i) {
        m.SlotAt(i).hasId = true;
        m.SlotAt(i).id = id;
    });
}

void TweenHandle::WriteTag(std::string tag) {
    WithTween([&](TweenManager& m, std::uint32_t i) {
        Slot& s = m.SlotAt(i);
        // Hashed before the string is moved away, and with the same hash that KillByTag uses; the
        // two must stay alike or tags would no longer be found.
        s.tagHash = std::hash<std::string_view>{}(tag);
        s.tag = std::move(tag);
    });
}

void TweenHandle::WriteTarget(const Object* target) {
    WithTween([&](TweenManager& m, std::uint32_t i) { m.SetTarget(m.SlotAt(i), target); });
}

void TweenHandle::WriteUpdate(const UpdateMode* mode, bool realTime) {
    WithTween([&](TweenManager& m, std::uint32_t i) {
        Slot& s = m.SlotAt(i);
        s.realTime = realTime;
        // A null mode comes from SetUpdate(bool) and keeps the current mode, changing only the
        // clock.
        if (mode && *mode != s.updateMode) {
            // The counts cover tweens outside sequences only. A nested tween was taken out of them
            // when it was added, so moving it between modes here would count it wrongly.
            if (!s.nested) {
                --m._modeCount[static_cast<int>(s.updateMode)];
                ++m._modeCount[static_cast<int>(*mode)];
            }
            s.updateMode = *mode;
        }
    });
}

// A negative scale becomes 0, so a tween's clock can stand still but not run backwards.
void TweenHandle::WriteTimeScale(float scale) {
    WithTween(
        [&](TweenManager& m, std::uint32_t i) { m.SlotAt(i).timeScale = std::max(scale, 0.0f); });
}

void TweenHandle::WriteCallback(int kind, Callback callback) {
    WithTween([&](TweenManager& m, std::uint32_t i) {
        Slot& s = m.SlotAt(i);
        // The kind is an index into the callbacks, and the numbers 0 to 5 passed by BasicTween
        // must match the constants in tween_detail. The flag has to be taken before the move
        // below, which may leave the callback empty; setting an empty callback clears it.
        if (kind == tween_detail::kOnUpdate) {
            s.hasOnUpdate = static_cast<bool>(callback);
        }
        ++s.callbackEpoch;
        s.callbacks[static_cast<std::size_t>(kind)] = std::move(callback);
    });
}

}  // namespace engine
