/*
 * Maps progress t to eased progress for each named ease. One index ties everything together: an
 * Ease value is the place of its name in kNames and of its function in kFunctions. Evaluate looks
 * the function up and calls it; that function settles the ends itself and leaves the inside to
 * Formula, which draws on the helper curves.
 */
#include "platform/ease.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/math.h"

namespace engine {

namespace {
constexpr float kBack = 1.70158f;

// Four parabolas that meet at height 1. Since n is d squared, the first reaches 1 exactly at t =
// 1/d. The second is centred on 1.5/d with its low at 0.75, and half a 1/d to either side adds
// 0.25, which brings it back to 1. The later arcs are narrower and shallower in the same way.
float OutBounceCurve(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// sin(x * pi / 2) for x in [-1, 1]: an odd polynomial fitted on Chebyshev nodes (error below
// 4e-9, under float precision), evaluated in a short dependency chain. The sine eases run for
// thousands of tweens a frame, and libm's cosf costs several times more.
float SinHalfPi(float x) {
    constexpr float c1 = 1.5707962972813232f;
    constexpr float c3 = -0.6459634394368386f;
    constexpr float c5 = 0.07968873777192029f;
    constexpr float c7 = -0.004672547905693238f;
    constexpr float c9 = 0.00015095599910984873f;
    const float x2 = x * x;
    const float x4 = x2 * x2;
    return x * ((c1 + c3 * x2) + x4 * ((c5 + c7 * x2) + x4 * c9));
}

// Whole powers by multiplication: the default ease (OutQuad) and its kin run for many tweens a
// frame, and pow() costs far more than a few multiplications.
inline float Power(float x, int power) {
    // Starting from x leaves power - 1 multiplications, so power must be at least 1.
    float result = x;
    for (int k = 1; k < power; ++k) {
        result *= x;
    }
    return result;
}
inline float InPower(float t, int power) {
    return Power(t, power);
}
inline float OutPower(float t, int power) {
    return 1 - Power(1 - t, power);
}
inline float InOutPower(float t, int power) {
    // The leading factor makes the halves meet at 0.5. For power 2, t = 0.5 gives 2 * 0.25 = 0.5
    // on the first half's formula and 1 - 1 / 2 = 0.5 on the second's.
    return t < 0.5f ? Power(2.0f, power - 1) * Power(t, power) : 1 - Power(-2 * t + 2, power) / 2;
}

float InElasticCurve(float t) {
    // The formula alone misses 0 slightly: at t = 0 it gives about -0.0005.
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0.0f : 1.0f;
    }
    constexpr float c = 2 * kPi / 3;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
}

float OutElasticCurve(float t) {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0.0f : 1.0f;
    }
    constexpr float c = 2 * kPi / 3;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c) + 1;
}

float InOutElasticCurve(float t) {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0.0f : 1.0f;
    }
    constexpr float c = 2 * kPi / 4.5f;
    // Both halves give 0.5 at t = 0.5, where the sine is -1 and the power is 1.
    return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                    : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
}

// The order must match the values of Ease. EaseFromName casts a place in this list to an Ease and
// NameOf does the reverse, so a name out of place would be paired with another ease's curve.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce"};

// The formulas for t inside (0, 1). Inlined into one function per ease below, where the
// switch folds away.
[[gnu::always_inline]] inline float Formula(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - SinHalfPi(1 - t);  // 1 - cos(t pi / 2)
        case Ease::OutSine:
            return SinHalfPi(t);
        case Ease::InOutSine:
            // The argument runs from 1 down to -1, which is why SinHalfPi has to hold for negative
            // x too.
            return (1 - SinHalfPi(1 - 2 * t)) / 2;  // (1 - cos(pi t)) / 2
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1)
                return t;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2
                            : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack:
            // Dips below 0 before rising: t = 0.4 gives about -0.1. Users of the back and elastic
            // eases must accept results outside 0 to 1.
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            // InBack turned around: u runs from -1 to 0, so the curve passes 1 and settles back,
            // with about 1.1 at t = 0.6.
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            constexpr float c = kBack * 1.525f;
            // The halves meet at 0.5 whatever c is, because c cancels out at t = 0.5.
            return t < 0.5f ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case Ease::InElastic:
            return InElasticCurve(t);
        case Ease::OutElastic:
            return OutElasticCurve(t);
        case Ease::InOutElastic:
            return InOutElasticCurve(t);
        case Ease::InBounce:
            return 1 - OutBounceCurve(1 - t);
        case Ease::OutBounce:
            return OutBounceCurve(t);
        case Ease::InOutBounce:
            // Each half plays the bounce at double speed and half height, the first one reversed
            // so that the small bounces come at the start.
            return t < 0.5f ? (1 - OutBounceCurve(1 - 2 * t)) / 2
                            : (1 + OutBounceCurve(2 * t - 1)) / 2;
    }
    return t;
}

// Each instance is a plain function of t, so its address can stand in the table below.
template <Ease kEase>
float EaseOf(float t) {
    // Exact ends, whatever the rounding of the formulas.
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    return Formula(kEase, t);
}

template <std::size_t... I>
constexpr std::array<EaseFunction, sizeof...(I)> MakeEaseTable(std::index_sequence<I...>) {
    // Expands in index order, so entry i is the function for the Ease of value i.
    return {&EaseOf<static_cast<Ease>(I)>...};
}
constexpr auto kFunctions = MakeEaseTable(std::make_index_sequence<kNames.size()>{});
}  // namespace

float Evaluate(Ease ease, float t) {
    return EaseFunctionOf(ease)(t);
}

EaseFunction EaseFunctionOf(Ease ease) {
    // at() throws std::out_of_range for a value past the table. Code that runs one ease many times
    // can keep the returned pointer and skip the lookup.
    return kFunctions.at(static_cast<std::size_t>(ease));
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // The match is exact, including case: "outQuad" finds nothing.
        if (kNames[i] == name) {
            return static_cast<Ease>(i);
        }
    }
    return std::nullopt;
}

std::string_view NameOf(Ease ease) {
    // The view points into a string literal, so it stays valid for the whole run.
    return kNames.at(static_cast<std::size_t>(ease));
}

}  // namespace engine
