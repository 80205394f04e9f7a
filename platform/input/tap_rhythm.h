#pragma once
// A finger tapping one point at a steady rate, described rather than listed: a scripted pointer
// makes each tap when its time comes, so a run of any length holds only the next few.

#include <cstdint>
#include <optional>

#include "platform/input/scripted_press.h"

namespace engine {

struct TapRhythm {
    float firstAt = 0;  // unscaled seconds of the first press
    float spacing = 1;  // seconds from one press to the next; above 0
    float hold = 0;     // seconds each press is held; below the spacing
    Vec2 position;
    std::optional<std::int64_t> count;  // none: taps for as long as the run lasts

    // Tap `index` (from 0). Times are worked out in double from the first press, so a long
    // run does not drift.
    ScriptedPress Beat(std::int64_t index) const {
        double at = static_cast<double>(firstAt) +
                    static_cast<double>(spacing) * static_cast<double>(index);
        return ScriptedPress(static_cast<float>(at), static_cast<float>(at + hold), position);
    }
    bool HasBeat(std::int64_t index) const { return !count || index < *count; }
};

}  // namespace engine
