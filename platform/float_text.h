#pragma once
// Floats to text and back in the "C" form (a point before the decimals), the shortest text that
// reads back as the same float. The standard library's to_chars/from_chars for floats where it
// has them; the web build's library lacks them, and gets the same results from printf/strtof.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The shortest text that reads back as `number` ("0.1", "1e+06", "-2.5").
std::string ShortestFloatText(float number);

// The float the whole of `text` spells, in from_chars' general form (no leading '+' or blanks);
// nothing when any of it is not part of the number.
std::optional<float> ParseFloatText(std::string_view text);

// The printf/strtof forms of the two, which the web build uses; here so the native tests can
// hold them to the standard library's answers.
std::string ShortestFloatTextByPrintf(float number);
std::optional<float> ParseFloatTextByStrtof(std::string_view text);

}  // namespace engine
