#include "economy/abbreviation_utility.h"

#include <cmath>
#include <cstdint>

#include "economy/float_decimal.h"
#include "platform/float_text.h"

namespace Core {

namespace {

// A float as its shortest text that reads back the same; a point separates decimals.
std::string DefaultText(float number) {
    return engine::ShortestFloatText(number);
}

std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

const std::map<int, std::string>& VN_Coinsystem_AbbreviationUtility::Abbreviations() {
    static const std::map<int, std::string> abbreviations = {
        {1000, "k"}, {1000000, "M"}, {1000000000, "B"}};
    return abbreviations;
}

std::string VN_Coinsystem_AbbreviationUtility::AbbreviateNumber(float number) {
    if (!(number >= 1000)) {
        return DefaultText(number);
    }
    // At most 2^31 (the largest money as a float), so a count of billions times a billion
    // stays in 32 bits.
    number = std::fmin(number, 2147483648.0f);
    const auto& table = Abbreviations();
    std::string text;
    for (auto entry = table.rbegin(); std::next(entry) != table.rend(); ++entry) {
        const auto& [key, suffix] = *entry;
        if (std::fabs(number) >= static_cast<float>(key)) {
            std::int32_t q =
                static_cast<std::int32_t>(std::floor(number / static_cast<float>(key)));
            text += std::to_string(q) + suffix + " ";
            number -= static_cast<float>(q * key);
        }
    }
    if (number < 1) {
        return text;
    }
    const auto& [key, suffix] = *table.begin();
    float thousands = number / static_cast<float>(key);
    text += std::to_string(static_cast<std::int32_t>(std::floor(thousands)));
    int h = Money::TruncatedHundredths(thousands);
    if (h >= 2) {
        text += "." + TwoDigits(h);
    }
    return text + suffix;
}

}  // namespace Core
