#pragma once
// A pointer driven by a list of timed presses: headless tests, simulations and replays.
// Times are real seconds since the engine started (the clock's unscaledTime); a press at t is
// seen by the first frame whose unscaled time reaches t. Presses are taken in time order and
// must not overlap, since there is one finger. A steady rhythm of taps can play beside them; its
// taps are made when their time comes, and the presses already released are let go, so the feed
// stays small however long it plays.

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "platform/input/pointer_feed.h"
#include "platform/input/scripted_press.h"
#include "platform/input/tap_rhythm.h"

namespace engine {

class ScriptedPointerFeed : public PointerFeed {
  public:
    // Sorts the presses; one that starts before the previous one ends is dropped with an error.
    // A tap of the rhythm that would overlap one of them is left out.
    explicit ScriptedPointerFeed(std::vector<ScriptedPress> presses = {},
                                 std::optional<TapRhythm> rhythm = std::nullopt);

    PointerReport Poll(float unscaledTime) override;
    // Adds a press while the script plays, at its time or, when the finger is busy then, at the
    // first moment after that leaves room for its whole hold (its release moves with it), so
    // presses of another source fit between the scripted ones. `clearance` keeps that long free
    // of other presses on either side, so each press has frames of its own. Returns when it
    // begins; among a rhythm's taps that leave no room it waits for their end (an endless one:
    // it is dropped and +infinity returned).
    float Insert(ScriptedPress press, float clearance = 0);
    // Every press has been released and the rhythm, if any, has played its last tap.
    bool finished() const;
    // The presses not yet released (the rhythm's only as far as they have been made), in order.
    const std::deque<ScriptedPress>& pending() const { return _presses; }

    // A rhythm that falls this far behind the clock (a very slow frame) skips the taps it
    // missed instead of queueing them.
    static constexpr float kMostLag = 1;

  private:
    Vec2 PositionWhileHeld(const ScriptedPress& press, float time) const;
    // Makes the rhythm's taps that press down by `time`.
    void MakeBeatsThrough(float time);
    void Place(const ScriptedPress& press);
    bool RhythmLeavesRoomFor(float hold, float clearance) const;

    std::deque<ScriptedPress> _presses;
    std::optional<TapRhythm> _rhythm;
    std::int64_t _nextBeat = 0;
    std::optional<float> _lastRelease;  // of the latest press released
    bool _down = false;
    Vec2 _position;
};

}  // namespace engine
