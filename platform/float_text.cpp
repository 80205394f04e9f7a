/*
 * Turns floats into short text and back, through to_chars and from_chars where the library has
 * them and through the printf and strtof forms elsewhere. Those forms are compiled in both cases,
 * and use a decimal point only while the process's numeric locale does.
 */
#include "platform/float_text.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace engine {

std::string ShortestFloatTextByPrintf(float number) {
    char text[32];
    // Nine significant digits always read back; fewer usually do.
    for (int digits = 1; digits <= 9; ++digits) {
        // Tries one more digit each time: 0.1f stops at one digit, while 16777216 needs eight. NaN
        // equals nothing, so it runs through all nine and keeps its last text.
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(number));
        if (std::strtof(text, nullptr) == number) {
            break;
        }
    }
    return text;
}

std::optional<float> ParseFloatTextByStrtof(std::string_view text) {
    // strtof also takes blanks, a '+' and hexadecimal, which from_chars' general form does not.
    if (text.empty() || text.front() == '+' || text.front() == ' ' || text.front() == '\t' ||
        text.find_first_of("xX") != std::string_view::npos) {
        return std::nullopt;
    }
    // strtof needs a terminating zero, which a string_view does not promise.
    std::string copy(text);
    char* end = nullptr;
    float number = std::strtof(copy.c_str(), &end);
    // Text left over refuses the whole: "1.5m" stops at the 'm'.
    if (end != copy.c_str() + copy.size()) {
        return std::nullopt;
    }
    return number;
}

#if defined(__cpp_lib_to_chars)

std::string ShortestFloatText(float number) {
    char text[32];
    auto result = std::to_chars(std::begin(text), std::end(text), number);
    return std::string(text, result.ptr);
}

std::optional<float> ParseFloatText(std::string_view text) {
    float number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

#else

std::string ShortestFloatText(float number) {
    return ShortestFloatTextByPrintf(number);
}

std::optional<float> ParseFloatText(std::string_view text) {
    return ParseFloatTextByStrtof(text);
}

#endif

}  // namespace engine
