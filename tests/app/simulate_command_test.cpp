/*
 * Runs the game binary as a separate process and judges its simulate command by exit status,
 * printed text or JSON, and the files it leaves. Status 2 means the arguments were refused, 1 that
 * the plot could not be written, and 0 a finished run. The tests that play keep saves in a
 * temporary folder named after the process id, so test processes running side by side don't share
 * one. They empty it before the first run, and runs within a test then build on each other's
 * saves.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/run_binary.h"

namespace {

using testing_support::RunMorvane;

TEST(SimulateCommand, RefusesWhatItCannotPlay) {
    // In turn: no length, a zero length, a length that isn't a number, an unknown buying policy, a
    // negative tap rate, and the options without the command word.
    for (const char* arguments : {"simulate", "simulate --seconds 0", "simulate --seconds ten",
                                  "simulate --seconds 5 --buy all",
                                  "simulate --seconds 5 --taps-per-second -1", "--seconds 5"}) {
        auto run = RunMorvane(arguments);
        EXPECT_EQ(run.status, 2) << arguments << "\n" << run.output;
    }
}

TEST(SimulateCommand, PrintsPurchasesAndASummaryAndContinuesItsSaves) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("morvane-simulate-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::string dir = " --data-dir '" + folder.string() + "'";
    auto run = RunMorvane("simulate --seconds 40 --taps-per-second 3 --buy greedy --json" + dir);
    ASSERT_EQ(run.status, 0) << run.output;
    // RunMorvane joins stderr to stdout, so parsing starts at the first brace to pass over lines
    // printed before the JSON. Text after the closing brace would make the parse throw.
    nlohmann::json out = nlohmann::json::parse(run.output.substr(run.output.find('{')));
    ASSERT_FALSE(out["purchases"].empty());
    EXPECT_TRUE(out["purchases"][0].contains("upgrade"));
    EXPECT_EQ(out["purchases"][0]["outcome"], "bought");
    const auto& summary = out["summary"];
    EXPECT_EQ(summary["frames"], 40 * 60);
    // The folder began empty, so there is no opening balance: with 100 earned and 60 spent, 40
    // must be left.
    EXPECT_EQ(summary["coinsEarned"].get<long>(),
              summary["money"].get<long>() + summary["spent"].get<long>());
    // The speed depends on the machine, so it is only required to be positive.
    EXPECT_GT(summary["simulatedSecondsPerWallSecond"].get<double>(), 0);

    // Without --json the summary comes as text, and its opening money must be what the first run
    // ended with.
    auto again = RunMorvane("simulate --seconds 1" + dir);
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_NE(again.output.find("money         "), std::string::npos) << again.output;
    EXPECT_NE(again.output.find("(at the start " + std::to_string(summary["money"].get<int>())),
              std::string::npos)
        << again.output;
    std::filesystem::remove_all(folder);
}

// The plot opens in a browser only when it is well formed: every element closed, the purchases
// marked once each (the store's on their own row), and a file it cannot write reported as a
// failure.
TEST(SimulateCommand, DrawsThePacingPlot) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("morvane-plot-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::string dir = " --data-dir '" + (folder / "saves").string() + "'";
    std::filesystem::path svg = folder / "pacing.svg";
    auto run = RunMorvane(
        "simulate --seconds 90 --taps-per-second 4 --buy greedy --store greedy --json --plot '" +
        svg.string() + "'" + dir);
    ASSERT_EQ(run.status, 0) << run.output;
    nlohmann::json out = nlohmann::json::parse(run.output.substr(run.output.find('{')));
    int bought = 0;
    for (const auto& p : out["purchases"]) {
        // Other outcomes may be listed too; the comparison adds 1 for a purchase that went through
        // and 0 otherwise.
        bought += p["outcome"] == "bought";
    }
    ASSERT_GT(bought, 0);

    std::stringstream text;
    text << std::ifstream(svg).rdbuf();
    std::string doc = text.str();
    ASSERT_TRUE(doc.starts_with("<?xml")) << doc.substr(0, 80);
    EXPECT_TRUE(doc.ends_with("</svg>\n"));
    // Counts the matches of a pattern that don't overlap, over the whole document.
    auto count = [&](const std::string& pattern) {
        std::regex re(pattern);
        return std::distance(std::sregex_iterator(doc.begin(), doc.end(), re),
                             std::sregex_iterator());
    };
    EXPECT_EQ(count("<text[^>]*>"), count("</text>"));
    // Matches a tag whose last character before the bracket isn't a slash: <line x="0"> counts,
    // <line x="0"/> does not.
    EXPECT_EQ(count("<(line|rect|circle|polyline) [^>]*[^/]>"), 0) << "an element left open";
    // One dot on the money line for each purchase.
    EXPECT_EQ(count("<circle "), bought);
    EXPECT_NE(doc.find(std::to_string(bought) + " upgrades"), std::string::npos);
    // The store's purchases have their row, the levels their count.
    const std::size_t storeItems = out["summary"]["storePurchases"].size();
    ASSERT_GT(storeItems, 0u);
    EXPECT_NE(doc.find(std::to_string(storeItems) + " store items"), std::string::npos);
    // The surrounding tag ends pin the whole label, so 3 items can't be matched by a label reading
    // 13 bought.
    EXPECT_NE(doc.find(">" + std::to_string(storeItems) + " bought</text>"), std::string::npos);
    EXPECT_NE(doc.find(out["summary"]["loop"]["levelsWon"].dump() + " levels won"),
              std::string::npos);

    // The arguments are well formed and only the writing fails, hence status 1 and not 2.
    auto refused = RunMorvane("simulate --seconds 1 --plot '" +
                              (folder / "no/such/dir.svg").string() + "'" + dir);
    EXPECT_EQ(refused.status, 1) << refused.output;
    std::filesystem::remove_all(folder);
}

}  // namespace
