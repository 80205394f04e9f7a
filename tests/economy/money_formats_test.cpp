/*
 * Pins the text that amounts of money turn into, in two forms: a plain one with a dollar sign and
 * thousands, and an abbreviated one split into billions, millions and thousands. The first two
 * tests feed boundary values straight to the static formatters. The last one wires a counter
 * component to a label and steps the engine, so smoothing, rounding to a whole number and
 * formatting are checked as one path.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "economy/abbreviation_utility.h"
#include "economy/text_counter.h"
#include "platform/engine.h"
#include "platform/ui/text.h"
#include "ui/generic_text.h"

namespace {

using Core::VN_Coinsystem_AbbreviationUtility;
using Core::VN_CoinSystem_TextCounter;

TEST(MoneyFormats, PlainFormOnItsBoundaries) {
    struct Case {
        int value;
        const char* text;
    };
    // Most rows sit beside a rounding edge: 1049 is 1.049 thousand and gives $1K, while 1050 gives
    // $1.1K. Negative amounts are not shortened, and there is no unit above K, so 999950 becomes
    // $1000K.
    for (Case c :
         {Case{INT_MIN, "$-2147483648"}, Case{-5000, "$-5000"}, Case{0, "$0"}, Case{999, "$999"},
          Case{1000, "$1K"}, Case{1049, "$1K"}, Case{1050, "$1.1K"}, Case{1149, "$1.1K"},
          // 1.15 as a float is 1.14999998; read to seven digits it is 1.15, and rounds up.
          Case{1150, "$1.2K"}, Case{1500, "$1.5K"}, Case{9949, "$9.9K"}, Case{9950, "$10K"},
          Case{12000, "$12K"}, Case{12345, "$12.3K"}, Case{999949, "$999.9K"},
          Case{999950, "$1000K"}, Case{1234567, "$1234.6K"},
          // Above 2^24 the float keeps seven digits: no decimal survives.
          Case{123456789, "$123456.8K"}, Case{INT_MAX, "$2147484K"}}) {
        EXPECT_EQ(VN_CoinSystem_TextCounter::CoinTextMaker(c.value), c.text) << c.value;
    }
}

TEST(MoneyFormats, AbbreviatedFormOnItsBoundaries) {
    struct Case {
        float number;
        const char* text;
    };
    // Hundredths are cut, not rounded: 1999 gives 1.99k. A million or billion group keeps its
    // trailing space even when nothing follows it. Input beyond the int range is held at its
    // maximum, so 1e12 reads the same as INT_MAX.
    for (Case c :
         {Case{-5000, "-5000"}, Case{0, "0"}, Case{999, "999"}, Case{999.5f, "999.5"},
          Case{1000, "1k"}, Case{1010, "1k"}, Case{1019, "1k"}, Case{1020, "1.02k"},
          // 1.05 as a float is 1.04999995: the hundredths come from its seven digits.
          Case{1050, "1.05k"}, Case{1234, "1.23k"}, Case{1999, "1.99k"}, Case{999999, "999.99k"},
          Case{1000000, "1M "}, Case{1001000, "1M 1k"}, Case{1500000, "1M 500k"},
          Case{2000000, "2M "}, Case{12345678, "12M 345.67k"}, Case{1000000000, "1B "},
          // Beyond 2^24 the float itself has moved: 1234567890 is 1234567936.
          Case{1234567890.0f, "1B 234M 567.93k"},
          Case{static_cast<float>(INT_MAX), "2B 147M 483.64k"}, Case{1e12f, "2B 147M 483.64k"}}) {
        EXPECT_EQ(VN_Coinsystem_AbbreviationUtility::AbbreviateNumber(c.number), c.text)
            << c.number;
    }
    const auto& table = VN_Coinsystem_AbbreviationUtility::Abbreviations();
    // Fatal on purpose, because reading the first or last entry of an empty table would be
    // undefined.
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table.begin()->second, "k");
    EXPECT_EQ(table.rbegin()->second, "B");
}

// A counter shows its smoothed value rounded half to even.
TEST(MoneyFormats, TextCounterWritesTheRoundedValueInItsForm) {
    struct Case {
        float value;
        bool abbreviate;
        const char* text;
    };
    engine::Engine game;
    engine::GameObject* object = game.CreateObject("counter");
    auto* text = object->AddComponent<Core::UISystem::VN_UIComponents_GenericText>();
    text->plainText = object->AddComponent<engine::Text>();
    auto* counter = object->AddComponent<VN_CoinSystem_TextCounter>();
    counter->counterText = text;
    // Direct mode reaches the target in one step, so a single frame per row is enough.
    counter->speedCalculator.speedCalculatorType = Core::SpeedCalculatorType::Direct;
    // 999.5 rounds to the even 1000 before it is formatted, which is why it already reads $1K.
    for (Case c : {Case{2.5f, false, "$2"}, Case{3.5f, false, "$4"}, Case{999.4f, false, "$999"},
                   Case{999.5f, false, "$1K"}, Case{1000.5f, true, "1k"},
                   Case{1e10f, false, "$2147484K"}, Case{-1e10f, false, "$-2147483648"}}) {
        counter->abbreviate = c.abbreviate;
        counter->speedCalculator.targetValue = c.value;
        game.Step(1.0f / 60);
        EXPECT_EQ(text->GetContext(), c.text) << c.value;
    }
    // No frame follows this call, and the last row left abbreviate false, so the plain form is
    // expected.
    counter->SetDirectly(1500);
    EXPECT_EQ(text->GetContext(), "$1.5K") << "SetDirectly writes at once";
    EXPECT_FLOAT_EQ(counter->speedCalculator.CurrentValue(), 1500);
}

}  // namespace
