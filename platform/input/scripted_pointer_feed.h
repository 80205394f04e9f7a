#pragma once
// A pointer driven by a list of timed presses: headless tests, simulations and replays.
// Times are real seconds since the engine started (the clock's unscaledTime); a press at t is
// seen by the first frame whose unscaled time reaches t. Presses are taken in time order and
// must not overlap, since there is one finger.

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/input/pointer_feed.h"

namespace engine {

struct ScriptedPress {
    ScriptedPress() = default;
    ScriptedPress(float pressAt_, float releaseAt_, Vec2 position_,
                  std::optional<Vec2> releasePosition_ = std::nullopt)
        : pressAt(pressAt_),
          releaseAt(releaseAt_),
          position(position_),
          releasePosition(releasePosition_) {}

    float pressAt = 0;
    // Not before pressAt; equal to it for a press and release in the same frame.
    float releaseAt = 0;
    Vec2 position;
    // Where the finger is lifted; it glides there in a straight line while held. None: it
    // does not move.
    std::optional<Vec2> releasePosition;
};

class ScriptedPointerFeed : public PointerFeed {
  public:
    // Sorts the presses; one that starts before the previous one ends is dropped with an error.
    explicit ScriptedPointerFeed(std::vector<ScriptedPress> presses = {});

    PointerReport Poll(float unscaledTime) override;
    // Adds a press while the script plays, at its time or, when the finger is busy then, at the
    // first moment after that leaves room for its whole hold (its release moves with it), so
    // presses of another source fit between the scripted ones. `clearance` keeps that long free
    // of other presses on either side, so each press has frames of its own. Returns when it
    // begins.
    float Insert(ScriptedPress press, float clearance = 0);
    // Every press has been released.
    bool finished() const { return _next >= _presses.size(); }
    const std::vector<ScriptedPress>& presses() const { return _presses; }

  private:
    Vec2 PositionWhileHeld(const ScriptedPress& press, float time) const;

    std::vector<ScriptedPress> _presses;
    std::size_t _next = 0;
    bool _down = false;
    Vec2 _position;
};

}  // namespace engine
