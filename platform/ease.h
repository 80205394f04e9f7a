#pragma once
// Standard easing functions by name, shared by tweens and authored data.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Eased progress for linear progress t in [0, 1]; 0 maps to 0 and 1 to 1 for every ease
// (back and elastic overshoot in between).
float Evaluate(Ease ease, float t);
// The same as a plain function, for callers that evaluate one ease many times (tweens).
using EaseFunction = float (*)(float t);
EaseFunction EaseFunctionOf(Ease ease);

// "Linear", "InSine", "OutBounce", ...; nothing for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view NameOf(Ease ease);

}  // namespace engine
