/*
 * Plays a queue of presses that is kept sorted by time and free of overlaps. The constructor fills
 * it from a list, Place adds the rhythm's taps or leaves out those that clash, and Insert moves a
 * press later until it fits. Poll consumes the queue from the front, where the held press stays
 * until its release is reported; _lastRelease then remembers its end for later additions. The
 * rhythm's taps are not in the queue until MakeBeatsThrough has run, so Poll and Insert call it
 * before they judge what comes next.
 */
#include "platform/input/scripted_pointer_feed.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/log.h"

namespace engine {

ScriptedPointerFeed::ScriptedPointerFeed(std::vector<ScriptedPress> presses,
                                         std::optional<TapRhythm> rhythm)
    : _rhythm(std::move(rhythm)) {
    // Stable, so of two held presses that start at the same time the one listed first is kept.
    std::stable_sort(
        presses.begin(), presses.end(),
        [](const ScriptedPress& a, const ScriptedPress& b) { return a.pressAt < b.pressAt; });
    for (ScriptedPress& press : presses) {
        // A release before its press is raised to the press time: 2 to 1 becomes an instant tap at
        // 2.
        press.releaseAt = std::max(press.releaseAt, press.pressAt);
        // Compared with the last press kept, so a dropped one blocks nothing. After a press from 1
        // to 2, one at 1.5 is dropped and one at 2 is accepted.
        if (!_presses.empty() && press.pressAt < _presses.back().releaseAt) {
            log::Error("INPUT: [script] press at " + std::to_string(press.pressAt) +
                       " starts before the press at " + std::to_string(_presses.back().pressAt) +
                       " ends; dropped");
            continue;
        }
        _presses.push_back(press);
    }
}

bool ScriptedPointerFeed::finished() const {
    return _presses.empty() && (!_rhythm || !_rhythm->HasBeat(_nextBeat));
}

void ScriptedPointerFeed::Place(const ScriptedPress& press) {
    // Finds the first press that starts later than this one. As the queue is sorted without
    // overlaps, checking the two neighbours is enough; at the front, the press already released
    // takes the place of the earlier neighbour.
    auto at = std::upper_bound(
        _presses.begin(), _presses.end(), press.pressAt,
        [](float time, const ScriptedPress& other) { return time < other.pressAt; });
    bool clearBefore = at == _presses.begin() ? !_lastRelease || press.pressAt >= *_lastRelease
                                              : press.pressAt >= std::prev(at)->releaseAt;
    bool clearAfter = at == _presses.end() || press.releaseAt <= at->pressAt;
    if (clearBefore && clearAfter) {
        _presses.insert(at, press);
    }
}

void ScriptedPointerFeed::MakeBeatsThrough(float time) {
    if (!_rhythm) {
        return;
    }
    const TapRhythm& rhythm = *_rhythm;
    // Taps long missed are skipped rather than played late one by one.
    double behind = static_cast<double>(time) - kMostLag - rhythm.firstAt;
    if (behind > 0) {
        // With firstAt 0, spacing 0.5 and time 3.2, behind is 2.2 and the index becomes ceil(4.4)
        // = 5, the tap at 2.5. The max below keeps the index from going back to taps already made.
        auto firstInTime = static_cast<std::int64_t>(std::ceil(behind / rhythm.spacing));
        _nextBeat = std::max(_nextBeat, firstInTime);
    }
    while (rhythm.HasBeat(_nextBeat)) {
        ScriptedPress beat = rhythm.Beat(_nextBeat);
        if (beat.pressAt > time) {
            break;
        }
        Place(beat);
        // Advances even when Place left the tap out, so a clashing tap is not tried again.
        ++_nextBeat;
    }
}

bool ScriptedPointerFeed::RhythmLeavesRoomFor(float hold, float clearance) const {
    // The free gap between two taps must hold the press with clearance on both sides. With spacing
    // 1 and hold 0.2 the gap is 0.8: a hold of 0.5 fits with clearance 0.1 (0.7) but not with 0.2
    // (0.9).
    return _rhythm->spacing - _rhythm->hold >= hold + 2 * clearance;
}

float ScriptedPointerFeed::Insert(ScriptedPress press, float clearance) {
    float hold = std::max(press.releaseAt - press.pressAt, 0.0f);
    float at = press.pressAt;
    std::size_t i = _down ? 1 : 0;  // the press being held keeps the finger
    if (i > 0) {
        at = std::max(at, _presses.front().releaseAt + clearance);
    } else if (_lastRelease) {
        at = std::max(at, *_lastRelease + clearance);
    }
    for (;; ++i) {
        float wanted = at + hold + clearance;
        bool inRhythm =
            _rhythm && _rhythm->HasBeat(_nextBeat) && _rhythm->Beat(_nextBeat).pressAt <= wanted;
        if (inRhythm && !RhythmLeavesRoomFor(hold, clearance)) {
            // No gap between its taps is wide enough: the press waits for the rhythm's end,
            // without making the taps in between before their time.
            if (!_rhythm->count) {
                log::Error("INPUT: [script] no room for a press among endless taps; dropped");
                return std::numeric_limits<float>::infinity();
            }
            at = std::max(at, _rhythm->Beat(*_rhythm->count - 1).releaseAt + clearance);
        } else if (inRhythm) {
            // Its taps up to the end of the room wanted are made before the room is judged.
            MakeBeatsThrough(wanted);
        }
        if (i >= _presses.size()) {
            break;
        }
        const ScriptedPress& next = _presses[i];
        if (at + hold + clearance <= next.pressAt) {
            break;
        }
        at = std::max(at, next.releaseAt + clearance);
    }
    press.pressAt = at;
    press.releaseAt = at + hold;
    _presses.insert(_presses.begin() + static_cast<std::ptrdiff_t>(i), press);
    return at;
}

Vec2 ScriptedPointerFeed::PositionWhileHeld(const ScriptedPress& press, float time) const {
    // An instant press has no duration to divide by, so it stays at its press position.
    if (!press.releasePosition || press.releaseAt <= press.pressAt) {
        return press.position;
    }
    // Held from 1 to 3, a glide from x 0 to 10 is at t = 0.25 and x = 2.5 when the time is 1.5.
    // The clamp keeps the finger at its end point when the release is reported late.
    float t = Clamp01((time - press.pressAt) / (press.releaseAt - press.pressAt));
    return press.position + (*press.releasePosition - press.position) * t;
}

PointerReport ScriptedPointerFeed::Poll(float unscaledTime) {
    MakeBeatsThrough(unscaledTime);
    PointerReport report;
    // One poll can end a held press and begin the next, but not play two full taps. With taps at
    // 1.0 to 1.1 and 1.2 to 1.3 and a first poll at 2, the first tap is reported whole and the
    // second waits for the next poll.
    while (!_presses.empty()) {
        const ScriptedPress& press = _presses.front();
        if (!_down) {
            if (press.pressAt > unscaledTime || report.pressed) {
                break;  // later, or a second press in one frame: it waits for the next poll
            }
            _down = true;
            report.pressed = true;
            report.pressPosition = press.position;
        }
        // A release already reported belongs to the press before: this one ends next poll.
        if (press.releaseAt > unscaledTime || report.released) {
            _position = PositionWhileHeld(press, unscaledTime);
            break;
        }
        _down = false;
        report.released = true;
        _position = press.releasePosition.value_or(press.position);
        report.releasePosition = _position;
        _lastRelease = press.releaseAt;
        // `press` refers to this entry, so it is removed only after its position and release time
        // have been read.
        _presses.pop_front();
    }
    report.isDown = _down;
    report.position = _position;
    return report;
}

}  // namespace engine
