#pragma once
// Money is a signed 32-bit count of coins. Sums that could pass the top of that range (a long
// played save, a large reward) stop at the edge instead of wrapping into a negative balance.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Core::Money {

inline constexpr std::int32_t kMaximum = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int32_t kMinimum = std::numeric_limits<std::int32_t>::min();

// The value, held to the 32-bit range.
inline constexpr std::int32_t Clamp(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, kMinimum, kMaximum));
}

inline constexpr std::int32_t Add(std::int32_t a, std::int64_t b) {
    return Clamp(static_cast<std::int64_t>(a) + b);
}

// A float count of coins as a whole count: rounded half to even, held to the range; NaN is 0.
std::int32_t RoundHalfToEven(float value);

}  // namespace Core::Money
