#pragma once
// One press of a scripted finger: when it goes down, when it is lifted, and where.

#include <optional>

#include "platform/math.h"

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

}  // namespace engine
