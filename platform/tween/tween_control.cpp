// Play, pause, restart, rewind, complete and kill, for one tween and by id, tag or target;
// and making sequences and delayed calls.
#include <cmath>
#include <functional>
#include <string>

#include "platform/log.h"
#include "platform/tween/tween_manager.h"

namespace engine {

using tween_detail::SlotState;

Sequence TweenManager::NewSequence() {
    return HandleOf<Sequence>(NewSlot(SlotKind::Sequence, 0, nullptr));
}

Tween TweenManager::DelayedCall(float seconds, Callback callback, bool realTime) {
    std::uint32_t i = NewSlot(SlotKind::Tweener, seconds, nullptr);
    Slot& s = SlotAt(i);
    s.realTime = realTime;
    s.ease = Ease::Linear;
    s.easeFunction = EaseFunctionOf(Ease::Linear);
    // The call hangs on the step callback, not OnComplete, so it runs at the end of each loop: 2
    // seconds with SetLoops(3) calls at 2, 4 and 6. OnComplete stays free for the caller.
    s.callbacks[tween_detail::kOnStepComplete] = std::move(callback);
    return HandleOf<Tween>(i);
}

bool TweenManager::RefuseNested(const Slot& s, const char* what) const {
    if (!s.nested) {
        return false;
    }
    log::Warning(std::string("TWEEN: [Tween] ") + what +
                 " of a tween inside a sequence is ignored; control the sequence instead");
    return true;
}

void TweenManager::PlaySlot(std::uint32_t i) {
    Slot& s = SlotAt(i);
    // A complete tween must be restarted, not played, and a second Play on a running one must not
    // make OnPlay due again.
    if (s.playing || s.complete) {
        return;
    }
    s.playing = true;
    s.playPending = true;
    s.steady = false;
}

void TweenManager::RewindSlot(std::uint32_t i, bool includeDelay) {
    RewindSilently(i);
    Slot& s = SlotAt(i);
    // Without the delay, the delay is marked as already served rather than removed, so a later
    // rewind can still include it.
    s.delayElapsed = includeDelay ? 0 : s.delay;
    s.playing = false;
    s.playPending = false;
}

void TweenManager::RestartSlot(std::uint32_t i, bool includeDelay) {
    // Must be read before RewindSlot, which clears `playing`. OnPlay becomes due only if the tween
    // was paused or complete, not when a running one is restarted.
    const bool wasPlaying = SlotAt(i).playing && !SlotAt(i).complete;
    RewindSlot(i, includeDelay);
    Slot& s = SlotAt(i);
    s.playing = true;
    s.playPending = !wasPlaying;
}

void TweenManager::CompleteSlot(std::uint32_t i, bool withCallbacks) {
    Slot& s = SlotAt(i);
    if (s.complete || s.loops < 0 || s.TargetDead()) {
        return;
    }
    ++s.stamp;  // an update in progress on this tween stops where it is
    // Taken after the stamp is raised, so the check after Forward compares against this call's own
    // stamp and notices changes made by callbacks.
    const Mark mark = MarkOf(s);
    s.delayElapsed = s.delay;
    if (!s.started) {
        Startup(i);
    }
    // The old flags are put back rather than cleared, because a callback run by Forward may
    // complete another tween and come through here again.
    const bool quietInternal = _quietInternal;
    const bool quietSteps = _quietSteps;
    _quietInternal = !withCallbacks;
    _quietSteps = true;
    const bool finished = Forward(i, INFINITY);
    _quietInternal = quietInternal;
    _quietSteps = quietSteps;
    if (!finished || !Unchanged(s, mark)) {
        return;
    }
    if (s.autoKill) {
        Retire(i, true);
    } else {
        s.playing = false;
    }
}

void TweenManager::KillSlot(std::uint32_t i, bool complete) {
    const std::uint32_t generation = SlotAt(i).generation;
    if (complete) {
        CompleteSlot(i, false);
    }
    // CompleteSlot may have retired the tween already, through auto-kill or one of its callbacks.
    // The generation shows whether the slot still holds the same tween, so that it is not retired
    // twice. An endless tween is not completed but is still killed here.
    if (SlotAt(i).generation == generation) {
        Retire(i, true);
    }
}

template <class Match>
int TweenManager::KillMatching(Match match, bool complete) {
    Busy busy(*this);
    int killed = 0;
    // Tweens made by OnKill callbacks during this call are not candidates.
    const std::size_t count = _active.size();
    // The list is indexed afresh each round, as callbacks may add tweens to it. An earlier kill
    // may also have ended a later candidate, hence the state check.
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t i = _active[k];
        const Slot& s = SlotAt(i);
        // Nested tweens are skipped even when they match, since they go only with their sequence.
        // Killing a sequence of three tweens therefore counts as 1.
        if (s.state != SlotState::Live || s.nested || !match(s)) {
            continue;
        }
        ++killed;
        KillSlot(i, complete);
    }
    return killed;
}

int TweenManager::KillById(int id, bool complete) {
    return KillMatching([id](const Slot& s) { return s.hasId && s.id == id; }, complete);
}

int TweenManager::KillByTag(std::string_view tag, bool complete) {
    if (tag.empty()) {
        return 0;
    }
    const std::size_t hash = std::hash<std::string_view>{}(tag);
    // The hash rules out most tweens cheaply; the string comparison is still needed, as different
    // tags can share a hash.
    return KillMatching([&](const Slot& s) { return s.tagHash == hash && s.tag == tag; }, complete);
}

int TweenManager::KillByTarget(const Object* target, bool complete) {
    if (!target) {
        return 0;
    }
    return KillMatching([target](const Slot& s) { return s.target == target && !s.TargetDead(); },
                        complete);
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const Slot&) { return true; }, complete);
}

}  // namespace engine
