/*
 * Checks which numbers the command line accepts by calling the parser directly, without starting
 * the program. One test goes through values that must be refused and reads the error text; the
 * other takes values on the limits and reads the parsed fields.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

// Splits on whitespace only and knows no quoting, so an argument containing a space cannot be
// written in these tables.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// Numbers a run could not survive (NaN, infinities, lists of taps that exhaust memory, counts
// past an int) are refused with the option and its range named.
TEST(CommandLineBounds, NumbersOutsideTheirRangeAreRefusedWithTheRange) {
    struct Case {
        const char* line;
        const char* option;
        const char* range;
    };
    // The range of --taps-per-second depends on the command: plain runs refuse 0, simulate accepts
    // it. The nan rows matter because every ordered comparison with NaN is false, so a check that
    // only asks whether a value is too low or too high lets it through. 99999999999 does not fit a
    // 32-bit int.
    const Case cases[] = {
        {"--frames -1", "--frames", "from 0 to 5184000"},
        {"--frames 5184001", "--frames", "from 0 to 5184000"},
        {"--frames 99999999999", "--frames", "from 0 to 5184000"},
        {"--frames 1.5", "--frames", "from 0 to 5184000"},
        {"--taps-per-second nan", "--taps-per-second", "above 0 up to 30"},
        {"--taps-per-second inf", "--taps-per-second", "above 0 up to 30"},
        {"--taps-per-second -inf", "--taps-per-second", "above 0 up to 30"},
        {"--taps-per-second 1e30", "--taps-per-second", "above 0 up to 30"},
        {"--taps-per-second 0", "--taps-per-second", "above 0 up to 30"},
        {"--taps-per-second 31", "--taps-per-second", "above 0 up to 30"},
        {"simulate --seconds nan", "--seconds", "above 0 up to 86400"},
        {"simulate --seconds infinity", "--seconds", "above 0 up to 86400"},
        {"simulate --seconds 1e9", "--seconds", "above 0 up to 86400"},
        {"simulate --seconds 0", "--seconds", "above 0 up to 86400"},
        {"simulate --seconds 5 --taps-per-second nan", "--taps-per-second", "from 0 to 30"},
        {"simulate --seconds 5 --taps-per-second -1", "--taps-per-second", "from 0 to 30"},
        {"simulate --seconds 5 --taps-per-second 1e38", "--taps-per-second", "from 0 to 30"},
    };
    for (const Case& c : cases) {
        app::CommandLine line = app::ParseCommandLine(Words(c.line));
        // An accepted value leaves the error without these texts, so a row that is wrongly taken
        // fails here too.
        EXPECT_NE(line.error.find(c.option), std::string::npos) << c.line << ": " << line.error;
        EXPECT_NE(line.error.find(c.range), std::string::npos) << c.line << ": " << line.error;
    }
}

TEST(CommandLineBounds, TheEdgesOfEachRangeAreTaken) {
    app::CommandLine game = app::ParseCommandLine(Words("--frames 5184000 --taps-per-second 30"));
    EXPECT_EQ(game.error, "");
    EXPECT_EQ(game.frames, 5184000);
    // Exact comparison works because 30 and 86400 are whole numbers a float holds without
    // rounding.
    EXPECT_EQ(game.tapsPerSecond, 30.0f);
    app::CommandLine sim =
        app::ParseCommandLine(Words("simulate --seconds 86400 --taps-per-second 0"));
    EXPECT_EQ(sim.error, "");
    // The next lines dereference simulate, so the test has to stop if it is empty.
    ASSERT_TRUE(sim.simulate);
    EXPECT_EQ(sim.simulate->seconds, 86400.0f);
    EXPECT_EQ(sim.simulate->tapsPerSecond, 0.0f);
    EXPECT_EQ(app::ParseCommandLine(Words("--frames 0")).frames, 0);
}

}  // namespace
