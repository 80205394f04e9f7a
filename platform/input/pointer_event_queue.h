#pragma once
// Collects what a window or touch screen reports between frames (from its callbacks, on the main
// thread) and hands it to the engine once per frame. Only one pointer exists: a second press
// while down, or a release while up, is ignored.

#include "platform/input/pointer_feed.h"

namespace engine {

class PointerEventQueue : public PointerFeed {
  public:
    // `hovers`: the source has a position while nothing is pressed (a mouse, not a finger).
    explicit PointerEventQueue(bool hovers) : _hovers(hovers) {}

    void Press(Vec2 position);
    void Release(Vec2 position);
    void Move(Vec2 position);

    PointerReport Poll(float unscaledTime) override;

  private:
    bool _hovers;
    bool _down = false;
    bool _pressed = false;
    bool _released = false;
    Vec2 _position;
    Vec2 _pressPosition;
    Vec2 _releasePosition;
};

}  // namespace engine
