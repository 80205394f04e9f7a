/*
 * Formats money as short dollar text.
 */
#include "economy/money_text.h"

#include "economy/float_decimal.h"

namespace Core::Money {

std::string PlainText(std::int32_t value) {
    if (value < 1000) {
        return "$" + std::to_string(value);
    }
    // 1250 becomes 1.25, whose half rounds up to $1.3K.
    return "$" + FormatAtMostDecimals(static_cast<float>(value) / 1000.0f, 1) + "K";
}

}  // namespace Core::Money
