// How tweens and sequences move along their timelines: delays, starts, loops, completion, and
// the render passes that place a sequence's items. Every callback may kill, restart or make
// tweens, so after each one the caller checks that its slot is unchanged and stops if not.
#include <algorithm>
#include <cmath>

#include "platform/tween/tween_manager.h"

namespace engine {

using tween_detail::CallbackKind;
using tween_detail::kOnComplete;
using tween_detail::kOnPlay;
using tween_detail::kOnStart;
using tween_detail::kOnStepComplete;
using tween_detail::kOnUpdate;
using tween_detail::RenderTweener;
using Item = tween_detail::SequenceItem;

namespace {
// Turns elapsed time into positions, rendered values and callbacks. Advance takes a slot through
// its delay, its start and then Forward, which runs a tween or a sequence across as many loops as
// the delta covers and ends in Finish. A sequence renders by passing over its items in start
// order; SeekChild moves each child by calling Forward or rendering it directly, so nested
// sequences recurse. Children skip Advance: the passes count in their delays. A false result means
// that a callback changed the slot, and the caller must not touch its playhead again.
constexpr float kToTheEnd = INFINITY;

float PlayedOf(const tween_detail::Slot& s, float full) {
    // A complete slot has all its loops counted and its position at the end, so the sum would come
    // out one loop too long: 3 instead of 2 for two loops of one second.
    return s.complete ? full : static_cast<float>(s.completedLoops) * s.duration + s.position;
}
}  // namespace

// Runs one callback if there is one and it may run, and reports whether the slot still matches the
// mark. The mark is tested even when nothing runs, so earlier changes are noticed too.
bool TweenManager::Fire(std::uint32_t i, CallbackKind kind, Mark mark) {
    Slot& s = SlotAt(i);
    Callback& stored = s.callbacks[kind];
    if (!stored || (s.nested && _quietInternal) || s.TargetDead()) {
        return Unchanged(s, mark);
    }
    // Run from a local, so the callback may replace or clear itself while it runs.
    Callback running = std::move(stored);
    const std::uint32_t epoch = s.callbackEpoch;
    running();
    // Put back only if the slot was not killed and no callback was set meanwhile. The stamp is
    // left out of this test, so a callback that restarts its own tween is kept.
    if (s.generation == mark.generation && s.callbackEpoch == epoch) {
        stored = std::move(running);
    }
    return Unchanged(s, mark);
}

void TweenManager::Advance(std::uint32_t i, float dt) {
    Slot& s = SlotAt(i);
    const Mark mark = MarkOf(s);
    if (s.delayElapsed < s.delay) {
        s.delayElapsed += dt;
        if (s.delayElapsed < s.delay) {
            return;
        }
        // Time beyond the delay goes into the first step: with a delay of 0.5 and 0.45 elapsed, a
        // delta of 0.1 leaves 0.05 to play.
        dt = s.delayElapsed - s.delay;
        s.delayElapsed = s.delay;
    }
    if (!s.started) {
        Startup(i);
    }
    if (!s.startFired) {
        // Set before the call: a rewind from inside the callback clears the flag, and setting it
        // afterwards would undo that.
        s.startFired = true;
        if (!Fire(i, kOnStart, mark)) {
            return;
        }
    }
    if (s.playPending) {
        s.playPending = false;
        if (!Fire(i, kOnPlay, mark)) {
            return;
        }
    }
    if (!Forward(i, dt) || !Unchanged(s, mark)) {
        return;
    }
    if (!s.complete) {
        s.steady = s.SteadyNow();
        // A tweener of zero length completes inside ForwardTweener, so it does not reach this
        // division.
        s.invDuration = s.steady ? 1 / s.duration : 0;
        return;
    }
    if (s.autoKill) {
        Retire(i, true);
    } else {
        s.playing = false;
    }
}

// Reads the start values, once the delay is over rather than when the tween was made. A sequence
// only lays out its items; its children read theirs when the playhead first enters them.
void TweenManager::Startup(std::uint32_t i) {
    Slot& s = SlotAt(i);
    s.started = true;
    if (s.kind == SlotKind::Sequence) {
        Layout(s);
        return;
    }
    tween_detail::TweenTrack* track = s.track.get();
    if (!track || s.TargetDead()) {
        return;
    }
    const float distance = track->Capture(s.relative);
    if (s.speedBased) {
        // A distance of 10 at 4 units per second gives 2.5 seconds. A speed of zero or less gives
        // no duration, so the tween finishes at once.
        s.duration = s.amount > 0 ? distance / s.amount : 0;
    }
}

bool TweenManager::Forward(std::uint32_t i, float dt) {
    return SlotAt(i).kind == SlotKind::Sequence ? ForwardSequence(i, dt) : ForwardTweener(i, dt);
}

bool TweenManager::ForwardTweener(std::uint32_t i, float dt) {
    Slot& s = SlotAt(i);
    if (s.complete) {
        return true;
    }
    const Mark mark = MarkOf(s);
    if (s.duration <= 0) {
        return Finish(i, mark);
    }
    s.position += dt;
    // One large step can cross several loops: an endless tween of 1 second pushed to 2.2 ends two
    // loops, with a step-complete for each, and renders at 0.2.
    while (s.position >= s.duration) {
        if (s.loops >= 0 && s.completedLoops + 1 >= s.loops) {
            return Finish(i, mark);
        }
        const float over = s.position - s.duration;
        s.position = s.duration;
        // Rendered before the loop is counted, since a yoyo takes its direction from the loop
        // number.
        RenderTweener(s);
        ++s.completedLoops;
        if (!StepComplete(i, mark)) {
            return false;
        }
        // The remainder is stored only after the callback has left the slot unchanged; a rewind
        // made there must keep its own position.
        s.position = over;
    }
    RenderTweener(s);
    return Fire(i, kOnUpdate, mark);
}

bool TweenManager::ForwardSequence(std::uint32_t i, float dt) {
    Slot& s = SlotAt(i);
    if (s.complete) {
        return true;
    }
    const Mark mark = MarkOf(s);
    s.position += dt;
    for (;;) {
        const float before = s.duration;
        if (!RenderSequence(i, std::min(s.position, s.duration))) {
            return false;
        }
        // A child can change the length while rendering, so the end is judged only once a render
        // leaves it as it was.
        if (s.duration != before) {
            continue;  // a speed-based tween started and moved the end: render up to the new one
        }
        if (s.duration <= 0) {
            return Finish(i, mark);
        }
        if (s.position < s.duration) {
            break;
        }
        if (s.loops >= 0 && s.completedLoops + 1 >= s.loops) {
            return Finish(i, mark);
        }
        const float over = s.position - s.duration;
        s.position = s.duration;
        ++s.completedLoops;
        if (!StepComplete(i, mark)) {
            return false;
        }
        // Restart begins again from before 0, so callbacks at time 0 run once more. A yoyo leaves
        // its children at the end and plays them back from there.
        if (s.loopType == LoopType::Restart) {
            RewindChildren(i);
            s.sequence->lastLocal = -1;
        }
        s.position = over;
    }
    return Fire(i, kOnUpdate, mark);
}

bool TweenManager::Finish(std::uint32_t i, Mark mark) {
    Slot& s = SlotAt(i);
    s.position = s.duration;
    // A zero-length tween with 3 loops counts all three here though it rendered once, and an
    // endless one ends after one instead of looping forever.
    s.completedLoops = s.loops > 0 ? s.loops : s.completedLoops + 1;
    s.complete = true;
    s.steady = false;
    if (s.kind == SlotKind::Tweener) {
        // Needs complete set first, so that the last loop is the one shown: a yoyo of two loops
        // ends on its start value.
        RenderTweener(s);
    }
    return Fire(i, kOnUpdate, mark) && Fire(i, kOnStepComplete, mark) && Fire(i, kOnComplete, mark);
}

bool TweenManager::StepComplete(std::uint32_t i, Mark mark) {
    Slot& s = SlotAt(i);
    // Finish calls Fire directly, so the final step-complete is not held back by _quietSteps.
    if (_quietSteps && !s.nested) {
        return Unchanged(s, mark);
    }
    return Fire(i, kOnStepComplete, mark);
}

bool TweenManager::RenderSequence(std::uint32_t i, float position) {
    Slot& s = SlotAt(i);
    SequenceData& data = *s.sequence;
    const bool backwards = s.loopType == LoopType::Yoyo && (s.shownLoop() & 1);
    // In the second loop of a 4-second yoyo, position 1 is local time 3; coming from 4, that makes
    // a backward pass.
    const float local = backwards ? s.duration - position : position;
    const float from = data.lastLocal;
    const bool ok = local >= from ? ForwardPass(i, from, local) : BackwardPass(i, from, local);
    // After a change the playhead is left alone, as a rewind has already set lastLocal to -1.
    if (ok) {
        data.lastLocal = local;
    }
    return ok;
}

bool TweenManager::ForwardPass(std::uint32_t i, float from, float to) {
    Slot& s = SlotAt(i);
    SequenceData& data = *s.sequence;
    const Mark mark = MarkOf(s);
    // Stamps the items handled in this pass, so a scan started over after a new layout does not
    // run them twice.
    const std::uint32_t pass = ++data.pass;
    for (bool again = true; again;) {
        again = false;
        for (std::uint16_t index : data.order) {
            Item& item = data.items[index];
            if (item.start > to) {
                break;
            }
            if (item.pass == pass || item.kind == Item::Kind::Interval) {
                continue;
            }
            if (item.kind == Item::Kind::Callback) {
                // Strictly after from and up to to. The backward pass includes to and leaves out
                // from, so a callback right at a yoyo's turning point runs once per turn.
                if (item.start > from) {
                    item.pass = pass;
                    if (item.callback && !_quietInternal && !s.TargetDead()) {
                        item.callback();
                        if (!Unchanged(s, mark)) {
                            return false;
                        }
                    }
                }
                continue;
            }
            const Slot& child = SlotAt(item.child);
            const float bodyStart = item.start + child.delay;
            if (to < bodyStart || child.TargetDead()) {
                continue;
            }
            item.pass = pass;
            // The result concerns the child; what decides whether this pass may go on is the
            // sequence's own mark, tested next.
            SeekChild(item.child, to - bodyStart, true);
            if (!Unchanged(s, mark)) {
                return false;
            }
            if (ItemLength(item) != item.length) {
                // It started and took its speed-based duration: what follows it moves.
                Layout(s);
                again = true;
                break;
            }
        }
    }
    return true;
}

bool TweenManager::BackwardPass(std::uint32_t i, float from, float to) {
    Slot& s = SlotAt(i);
    SequenceData& data = *s.sequence;
    const Mark mark = MarkOf(s);
    // Goes last to first, so where children share a property the earliest one writes last and its
    // value stands.
    for (std::size_t n = data.order.size(); n-- > 0;) {
        Item& item = data.items[data.order[n]];
        if (item.start > from || item.kind == Item::Kind::Interval) {
            continue;
        }
        if (item.kind == Item::Kind::Callback) {
            if (item.start >= to && item.start < from && item.callback && !_quietInternal &&
                !s.TargetDead()) {
                item.callback();
                if (!Unchanged(s, mark)) {
                    return false;
                }
            }
            continue;
        }
        const Slot& child = SlotAt(item.child);
        if (child.TargetDead()) {
            continue;
        }
        // The time is negative when the playhead is before the child; SeekChild clamps it to 0,
        // which puts the child back at its start.
        SeekChild(item.child, to - (item.start + child.delay), false);
        if (!Unchanged(s, mark)) {
            return false;
        }
    }
    return true;
}

bool TweenManager::EnterChild(std::uint32_t child) {
    Slot& c = SlotAt(child);
    const Mark mark = MarkOf(c);
    if (!c.started) {
        Startup(child);
    }
    // Only OnStart is fired for a child on entry; OnPlay belongs to Advance.
    c.startFired = true;
    return Fire(child, kOnStart, mark);
}

bool TweenManager::SeekChild(std::uint32_t child, float bodyTime, bool forward) {
    Slot& c = SlotAt(child);
    const Mark mark = MarkOf(c);
    if (forward) {
        if (!c.startFired && !EnterChild(child)) {
            return false;
        }
        // Taken after EnterChild, as a speed-based child gets its duration there.
        const float full = FullLength(c);
        const float played = PlayedOf(c, full);
        // A zero-length child goes on even at body time 0, because Forward is what completes it.
        if (c.complete || (bodyTime <= played && c.duration > 0)) {
            return true;
        }
        // Reaching the end runs out every loop exactly, whatever the rounding on the way.
        return Forward(child, bodyTime >= full ? kToTheEnd : bodyTime - played);
    }
    if (!c.startFired) {
        return true;
    }
    const float full = FullLength(c);
    const float target = std::clamp(bodyTime, 0.0f, full);
    if (target >= PlayedOf(c, full)) {
        return true;
    }
    const int lastLoop = std::max(c.loops, 1) - 1;
    // With three loops of 2 seconds, a target of 5 falls in loop 2 at position 1. The cap keeps
    // rounding from naming a loop past the last.
    const int loop = c.duration > 0 ? std::min(static_cast<int>(target / c.duration), lastLoop) : 0;
    c.completedLoops = loop;
    c.position = target - static_cast<float>(loop) * c.duration;
    c.complete = false;
    if (c.kind == SlotKind::Tweener) {
        RenderTweener(c);
    } else if (!RenderSequence(child, c.position)) {
        return false;
    }
    return Fire(child, kOnUpdate, mark);
}

void TweenManager::RewindChildren(std::uint32_t i) {
    SequenceData& data = *SlotAt(i).sequence;
    // Last first, so where several tweens drive one property the earliest start value stays.
    for (std::size_t n = data.order.size(); n-- > 0;) {
        const Item& item = data.items[data.order[n]];
        if (item.kind == Item::Kind::Child) {
            RewindSilently(item.child);
        }
    }
}

// Returns a slot to its start without callbacks. started stays set, so the start values read the
// first time are used again, and the new stamp tells any call midway through this slot to stop.
void TweenManager::RewindSilently(std::uint32_t i) {
    Slot& s = SlotAt(i);
    ++s.stamp;
    // Worked out before the reset. A tween that has not moved must not write its start value over
    // a property that something else may have changed.
    const bool moved = s.complete || s.completedLoops > 0 || s.position > 0;
    s.position = 0;
    s.completedLoops = 0;
    s.complete = false;
    s.startFired = false;
    s.steady = false;
    if (s.kind == SlotKind::Sequence) {
        RewindChildren(i);
        s.sequence->lastLocal = -1;
    } else if (s.started && moved && !s.TargetDead()) {
        RenderTweener(s);
    }
}

}  // namespace engine
