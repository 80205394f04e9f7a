#include "economy/float_decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Core::Money {

namespace {

constexpr int kDigits = 7;

std::uint64_t PowerOfTen(int n) {
    std::uint64_t p = 1;
    for (int i = 0; i < n; ++i) {
        p *= 10;
    }
    return p;
}

// mantissa × 10^exponent with `drop` digits cut off, rounded half away from zero.
std::uint64_t RoundAwayDropping(std::uint64_t mantissa, int drop) {
    if (drop <= 0) {
        return mantissa;
    }
    if (drop > kDigits) {
        return 0;  // even the leading digit is below half of the last place kept
    }
    std::uint64_t unit = PowerOfTen(drop);
    std::uint64_t kept = mantissa / unit;
    return (mantissa % unit) * 2 >= unit ? kept + 1 : kept;
}

}  // namespace

SevenDigitDecimal ToSevenDigits(float value) {
    SevenDigitDecimal out;
    if (!std::isfinite(value)) {
        return out;
    }
    // "%.6e" rounds the exact binary value correctly to seven significant digits.
    char text[32];
    std::snprintf(text, sizeof text, "%.6e", static_cast<double>(value));
    const char* p = text;
    if (*p == '-') {
        out.negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            out.mantissa = out.mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
        }
    }
    out.exponent = std::atoi(p + 1) - (kDigits - 1);
    if (out.mantissa == 0) {
        out.negative = false;
    }
    return out;
}

std::string FormatAtMostDecimals(float value, int maxDecimals) {
    SevenDigitDecimal d = ToSevenDigits(value);
    // Scaled: the number is `scaled` × 10^-decimals.
    int decimals = d.exponent < 0 ? -d.exponent : 0;
    std::uint64_t scaled = d.mantissa;
    if (decimals > maxDecimals) {
        scaled = RoundAwayDropping(scaled, decimals - maxDecimals);
        decimals = maxDecimals;
    }
    while (decimals > 0 && scaled % 10 == 0) {
        scaled /= 10;
        --decimals;
    }
    std::uint64_t unit = PowerOfTen(decimals);
    std::string text = d.negative && scaled != 0 ? "-" : "";
    text += std::to_string(scaled / unit);
    if (d.exponent > 0) {
        text.append(static_cast<std::size_t>(d.exponent), '0');
    }
    if (decimals > 0) {
        std::string fraction = std::to_string(scaled % unit);
        text += '.';
        text.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
        text += fraction;
    }
    return text;
}

int TruncatedHundredths(float value) {
    SevenDigitDecimal d = ToSevenDigits(value);
    // The number × 100, truncated, is mantissa × 10^(exponent + 2).
    int shift = d.exponent + 2;
    std::uint64_t hundreds = 0;
    if (shift >= 2) {
        hundreds = 0;  // a whole number of hundreds: no fraction
    } else if (shift >= 0) {
        hundreds = d.mantissa * PowerOfTen(shift) % 100;
    } else if (-shift <= kDigits) {
        hundreds = d.mantissa / PowerOfTen(-shift) % 100;
    }
    int h = static_cast<int>(hundreds);
    return d.negative ? -h : h;
}

}  // namespace Core::Money
