#pragma once
// Money texts read a float as the decimal number of its first seven significant digits, which
// is what a float can be trusted with; 1.05f (1.04999995...) is 1.05 here, not 1.04.

#include <cstdint>
#include <string>

namespace Core::Money {

// |value| = mantissa × 10^exponent, the mantissa of at most seven digits.
struct SevenDigitDecimal {
    bool negative = false;
    std::uint64_t mantissa = 0;
    int exponent = 0;
};

// Rounded to the nearest seven-digit decimal; infinities and NaN read as 0.
SevenDigitDecimal ToSevenDigits(float value);

// The number with at most `maxDecimals` decimals, rounded half away from zero, with no trailing
// zeros and no point when no decimal is left: the pattern "0.#" for one. A point separates.
std::string FormatAtMostDecimals(float value, int maxDecimals);

// The first two decimals of the number's fraction as an int (1.234 gives 23), truncated;
// negative for a negative number.
int TruncatedHundredths(float value);

}  // namespace Core::Money
