#pragma once
// Where the pointer state comes from: the window's mouse, a touch screen or a script. A backend
// puts its feed into EngineServices::extra under PointerFeed; without one the pointer stays up.

#include "platform/math.h"

namespace engine {

// What a source saw since it was last polled. At most one press and one release are reported
// per poll; when both are set, isDown tells their order (down: the release came first).
struct PointerReport {
    bool pressed = false;
    bool released = false;
    bool isDown = false;
    bool hovering = false;
    Vec2 position;
    Vec2 pressPosition;
    // Where the reported release happened: not `position` when a new press followed it.
    Vec2 releasePosition;
};

class PointerFeed {
  public:
    virtual ~PointerFeed() = default;
    // Everything that happened up to `unscaledTime` (real seconds since the engine started)
    // and was not reported before.
    virtual PointerReport Poll(float unscaledTime) = 0;
};

}  // namespace engine
