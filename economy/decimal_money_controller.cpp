#include "economy/decimal_money_controller.h"

#include <algorithm>
#include <cmath>

#include "economy/money_math.h"

std::int32_t MVDecimalMoneyController::AddMoney(float addMoney) {
    if (std::isnan(addMoney)) {
        return 0;
    }
    float sum = _decimalMoney + addMoney;
    if (!std::isfinite(sum)) {
        // An endless income pays the most coins there are; no fraction survives it.
        _decimalMoney = 0;
        return sum > 0 ? Core::Money::kMaximum : Core::Money::kMinimum;
    }
    float whole = std::floor(sum);
    _decimalMoney = sum - whole;
    if (_decimalMoney >= 1) {
        // A tiny negative sum's fraction rounds up to a whole coin in floats.
        _decimalMoney = 0;
        whole += 1;
    }
    // Whole already: the clamp only keeps sums beyond 2^31 from wrapping.
    return static_cast<std::int32_t>(
        std::clamp<double>(whole, Core::Money::kMinimum, Core::Money::kMaximum));
}
