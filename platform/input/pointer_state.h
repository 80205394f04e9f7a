#pragma once
// The primary pointer (the first finger, or the mouse acting as one) as the game sees it in one
// frame. Screen positions are in pixels, origin at the bottom-left corner, y growing upwards.

#include "platform/math.h"

namespace engine {

struct PointerState {
    // A press began during this frame.
    bool downThisFrame = false;
    // The pointer is down at the end of this frame. A press and release that both fall in one
    // frame leave it false, with downThisFrame and upThisFrame both set.
    bool held = false;
    // A press ended during this frame.
    bool upThisFrame = false;
    // Where the pointer is now; it stays where it was lifted.
    Vec2 position;
    // Where the latest press began.
    Vec2 pressPosition;
    // Where the latest press ended; a press that began after it in the same frame moved
    // `position` away.
    Vec2 releasePosition;
    // The position means something while the pointer is up (a mouse hovering); a finger has
    // no position between touches.
    bool hovering = false;
};

}  // namespace engine
