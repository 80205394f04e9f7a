#pragma once
// The monkey's finger: a pointer feed that plays queued gestures one frame step at a time (a
// tap is a press held a few frames, a swipe a press dragged along a line). With nothing queued
// the finger is off the screen.

#include <deque>

#include "platform/input/pointer_feed.h"

namespace app {

class MonkeyFinger : public engine::PointerFeed {
  public:
    // Down at `at` for `frames` frames (at least one), then up.
    void Tap(engine::Vec2 at, int frames);
    // Down at `from`, dragged to `to` over `frames` frames, then up.
    void Swipe(engine::Vec2 from, engine::Vec2 to, int frames);
    bool idle() const { return _steps.empty(); }

    engine::PointerReport Poll(float unscaledTime) override;

  private:
    struct Step {
        engine::Vec2 at;
        bool down;
    };
    std::deque<Step> _steps;
    bool _down = false;
    engine::Vec2 _position;
};

}  // namespace app
