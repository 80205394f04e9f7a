// The web build formats and parses floats with printf/strtof; money texts and rich-text sizes
// must come out the same there as in the native build.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/float_text.h"

namespace {

TEST(FloatText, PrintfFormMatchesTheStandardLibrary) {
    const std::vector<float> numbers = {0.0f,  -0.0f,     1.0f,    0.1f,        2.5f,    -2.5f,
                                        1e6f,  1234567.f, 0.3f,    1.0f / 3.0f, 3.9e-8f, 16777216.f,
                                        99.9f, 1e-45f,    3.4e38f, 0.05f};
    for (float number : numbers) {
        EXPECT_EQ(engine::ShortestFloatTextByPrintf(number), engine::ShortestFloatText(number))
            << number;
    }
}

TEST(FloatText, StrtofFormAcceptsAndRefusesWhatTheStandardLibraryDoes) {
    const std::vector<std::string> texts = {"0", "12", "-3.5", "1e3",   ".5",  "5.",
                                            "",  "+1", " 1",   "1 ",    "1px", "0x10",
                                            "-", "1e", "abc",  "2.5e-2"};
    for (const std::string& text : texts) {
        EXPECT_EQ(engine::ParseFloatTextByStrtof(text), engine::ParseFloatText(text)) << text;
    }
}

}  // namespace
