#include "economy/money_math.h"

#include <cmath>

namespace Core::Money {

std::int32_t RoundHalfToEven(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    // nearbyint rounds ties to even under the default rounding mode; doubles hold every
    // float exactly, and the clamp keeps values beyond 2^31 from wrapping.
    double rounded = std::nearbyint(static_cast<double>(value));
    return static_cast<std::int32_t>(std::clamp<double>(rounded, kMinimum, kMaximum));
}

}  // namespace Core::Money
