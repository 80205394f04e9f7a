// A session recorded with --record and played back with --replay reaches the same saves, byte
// for byte, and a replay that goes another way is told from it; a recording that is cut short,
// damaged or reaching outside its folder is refused.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "app/replay/input_recording.h"
#include "app/run_binary.h"
#include "app/simulation/simulation.h"
#include "support/temp_folder.h"

namespace {

using testing_support::RunMorvane;

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// What the game keeps in the folder. The schedule of local notifications is left out: it is
// the phone's, set on the wall clock's time.
std::map<std::string, std::string> Saves(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files = app::InputRecording::ReadFolder(folder);
    files.erase("notifications.json");
    return files;
}

// The number printed after `label` on its line of the summary ("levels        2 won").
int SummaryCount(const std::string& output, const std::string& label) {
    std::size_t at = output.find("\n" + label);
    return at == std::string::npos ? -1 : std::atoi(output.c_str() + at + 1 + label.size());
}

// The recording with every button tap from its middle on moved onto the table, as if the
// player had missed those buttons.
std::string WithButtonTapsMissed(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    app::InputRecording recording = app::InputRecording::Parse(text.str());
    const engine::Vec2 table = app::Simulation::kTablePoint;
    auto onTable = [&](engine::Vec2& point) {
        if (point.x != table.x || point.y != table.y) {
            point = table;
        }
    };
    for (app::InputRecording::PointerChange& change : recording.pointer) {
        if (change.frame >= recording.lastFrame / 2) {
            onTable(change.state.position);
            onTable(change.state.pressPosition);
            onTable(change.state.releasePosition);
        }
    }
    return recording.Serialise();
}

// Saves that are not the same file for file, and which files differ.
std::string Differences(const std::map<std::string, std::string>& a,
                        std::map<std::string, std::string> b) {
    std::string names;
    for (const auto& [name, bytes] : a) {
        auto other = b.find(name);
        if (other == b.end() || other->second != bytes) {
            names += name + " ";
        }
        if (other != b.end()) {
            b.erase(other);
        }
    }
    for (const auto& extra : b) {
        names += extra.first + " ";
    }
    return names;
}

// A player who came back plays a few minutes through two levels, buying upgrades and, in the
// store, furnishing the room; the recording replays to the same saves, and the same recording
// with some of its taps moved does not.
TEST(Replay, ASessionThroughTwoLevelsAndTheStoreReplaysToTheSameSaves) {
    test_support::TempFolder folder;
    std::filesystem::path recording = folder.path() / "session.rec";
    auto first = RunMorvane("simulate --seconds 30 --taps-per-second 4 --buy greedy --data-dir " +
                            Quoted(folder.path() / "played"));
    ASSERT_EQ(first.status, 0) << first.output;
    auto run = RunMorvane(
        "simulate --seconds 240 --taps-per-second 7 --buy greedy --store greedy --seed 5 "
        "--data-dir " +
        Quoted(folder.path() / "played") + " --record " + Quoted(recording));
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_GE(SummaryCount(run.output, "levels        "), 2) << run.output;
    ASSERT_GE(SummaryCount(run.output, "store         "), 1) << run.output;
    ASSERT_NE(run.output.find("bought"), std::string::npos) << run.output;

    auto replay = RunMorvane("--headless --replay " + Quoted(recording) + " --data-dir " +
                             Quoted(folder.path() / "replayed"));
    ASSERT_EQ(replay.status, 0) << replay.output;
    auto played = Saves(folder.path() / "played");
    ASSERT_GT(played.size(), 2u);
    EXPECT_EQ(Differences(played, Saves(folder.path() / "replayed")), "");

    std::filesystem::path missed = folder.path() / "missed.rec";
    std::ofstream(missed, std::ios::binary) << WithButtonTapsMissed(recording);
    auto diverged = RunMorvane("--headless --replay " + Quoted(missed) + " --data-dir " +
                               Quoted(folder.path() / "diverged"));
    ASSERT_EQ(diverged.status, 0) << diverged.output;
    std::string differ = Differences(played, Saves(folder.path() / "diverged"));
    EXPECT_NE(differ.find("CoinSaveData"), std::string::npos) << differ;

    // Never over somebody's saves: the folder must be empty.
    auto over = RunMorvane("--headless --replay " + Quoted(recording) + " --data-dir " +
                           Quoted(folder.path() / "played"));
    EXPECT_EQ(over.status, 1);
    EXPECT_NE(over.output.find("empty or new save folder"), std::string::npos) << over.output;
}

// The development overlay's buttons are there only in Development: a recording keeps whether
// the run asked for it, and its replay asks again.
TEST(Replay, ARecordingKeepsWhetherTheRunWasInDevelopment) {
    test_support::TempFolder folder;
    for (bool development : {false, true}) {
        std::filesystem::path recording = folder.path() / (development ? "dev.rec" : "rel.rec");
        auto run =
            RunMorvane(std::string("--headless --frames 20 ") +
                       (development ? "--development " : "") + "--data-dir " +
                       Quoted(folder.path() / recording.stem()) + " --record " + Quoted(recording));
        ASSERT_EQ(run.status, 0) << run.output;
        std::ifstream in(recording);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(app::InputRecording::Parse(text).development, development);
    }
}

TEST(Replay, RefusesRecordingsItCannotTrust) {
    test_support::TempFolder folder;
    const std::string header = R"({"morvane-recording":1,"seed":1,"scene":"","files":)";
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {"cut short", header + "{}}\n{\"f\":1,\"dt\":0.016}\n", "cut short"},
        {"not base64", header + R"({"data/a.save":"@@@"}})" + "\n{\"f\":1,\"end\":true}\n",
         "not base64"},
        {"outside", header + R"({"../escaped.save":"AAAA"}})" + "\n{\"f\":1,\"end\":true}\n",
         "outside the folder"},
        {"out of order", header + "{}}\n{\"f\":9,\"dt\":0.016}\n{\"f\":3,\"end\":true}\n",
         "out of order"},
        {"steps overlapping",
         header + "{}}\n{\"f\":1,\"dts\":[0.01,0.02,0.03]}\n{\"f\":2,\"dt\":0.02}\n" +
             "{\"f\":3,\"end\":true}\n",
         "steps out of order"},
        {"another file", "{\"hello\":1}\n", "not a recording"},
    };
    for (const Case& c : cases) {
        std::filesystem::path file = folder.path() / "bad.rec";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
        std::filesystem::path target = folder.path() / (std::string("target-") + c.what);
        auto run =
            RunMorvane("--headless --replay " + Quoted(file) + " --data-dir " + Quoted(target));
        EXPECT_EQ(run.status, 1) << c.what << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.what << "\n" << run.output;
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "escaped.save")) << c.what;
    }
}

}  // namespace
