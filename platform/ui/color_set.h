#pragma once
// The tints a button gives its target graphic in each of its states.

#include "platform/math.h"

namespace engine {

struct ColorSet {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // Scales every tint (values above 1 brighten).
    float colorMultiplier = 1;
    // Real seconds a change of tint takes.
    float fadeDuration = 0.1f;
    constexpr bool operator==(const ColorSet&) const = default;
};

}  // namespace engine
