// The analytics events and the scheduled notifications as the desktop and headless builds
// keep them: files in the persistent data folder.
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/background_file_writer.h"
#include "platform/engine.h"
#include "platform/file_io.h"
#include "platform/sdk/game_analytics_sdk.h"
#include "platform/sdk/local_notifications.h"
#include "platform/sdk/publisher_sdk.h"
#include "platform/sdk/sdk_event_log.h"
#include "support/temp_folder.h"

namespace {

// A newline at the end of the text adds no empty last line, so the size equals the number of
// records.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Passed to the file classes as their write function. The write is finished when it returns, so a
// test can read the file straight after the call.
void WriteNow(const std::filesystem::path& path, std::string bytes) {
    engine::WriteFileAtomically(path, bytes);
}

TEST(SdkFiles, TheEventsFileKeepsItsNewestWholeLinesWithinItsBound) {
    test_support::TempFolder folder;
    std::filesystem::path file = folder.path() / "events.jsonl";
    // A line cut short by a crash in an earlier run.
    engine::WriteFileAtomically(file, "{\"sdk\":\"publ");
    engine::JsonLinesEventLog log(file, 400, WriteNow);
    log.Append({{"n", 0}});
    std::vector<std::string> lines = Lines(*engine::ReadWholeFile(file));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], R"({"n":0})");  // on its own line, not glued to the cut one

    // These records come to about 6,000 bytes, far beyond the bound of 400. One with a three-digit
    // n takes 31 bytes with its newline, so at most twelve of the newest fit.
    for (int n = 1; n < 200; ++n) {
        log.Append({{"n", n}, {"padding", "........"}});
    }
    std::string text = *engine::ReadWholeFile(file);
    EXPECT_LE(text.size(), 400u);
    lines = Lines(text);
    // Guards against a log that meets the bound by throwing nearly everything away.
    EXPECT_GT(lines.size(), 5u);
    for (const std::string& line : lines) {
        // Trimming must cut between lines: a record cut in the middle would not parse, and neither
        // would the broken line written at the start.
        EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    }
    EXPECT_EQ(nlohmann::json::parse(lines.back())["n"], 199);
}

TEST(SdkFiles, WithoutABackendTheServicesWriteIntoTheDataFolderOnlyWhenTheyReport) {
    test_support::TempFolder folder;
    engine::EngineOptions options;
    options.dataDir = folder.path();
    engine::Engine game(options);
    engine::PublisherSdk& publisher = engine::PublisherSdkOf(game);
    engine::GameAnalyticsSdk& analytics = engine::GameAnalyticsSdkOf(game);
    std::filesystem::path events = folder.path() / engine::kAnalyticsEventsFileName;
    // Creating the services must not touch the disk; the file appears with the first report.
    EXPECT_FALSE(std::filesystem::exists(events));

    publisher.MissionStarted(3, {{"missionStartedType", "new"}, {"CoinBalance", 0}});
    analytics.DesignEvent("TimeToComplete:3", 12.5f);
    // Here the engine's own writer does the work in the background, so the queued writes must
    // reach the disk before the file is read.
    game.Subsystem<engine::BackgroundFileWriter>().Flush();
    std::vector<std::string> lines = Lines(*engine::ReadWholeFile(events));
    ASSERT_EQ(lines.size(), 2u);
    // Comparing whole strings fixes the key order too: the parameters stay in the order they were
    // given, not sorted.
    EXPECT_EQ(lines[0], R"({"sdk":"publisher","event":"missionStarted","missionId":3,)"
                        R"("parameters":{"missionStartedType":"new","CoinBalance":0}})");
    // 12.5 has an exact binary form, so it prints the same after passing through a float.
    EXPECT_EQ(
        lines[1],
        R"({"sdk":"gameAnalytics","event":"design","eventId":"TimeToComplete:3","value":12.5})");
}

TEST(SdkFiles, TheNotificationsFileHoldsWhatIsPendingSinceTheLastInitialise) {
    test_support::TempFolder folder;
    std::filesystem::path file = folder.path() / engine::kNotificationsFileName;
    // The fixed clock makes due times predictable: a delay of 86400 seconds gives 1000 + 86400 =
    // 87400.
    engine::NotificationsFile device(file, WriteNow, [] { return std::int64_t{1000}; });
    device.Schedule({"old", "left from an earlier run", 60, "icon_0", "icon_1", "x"});
    // Initialize drops what was scheduled before it, so "old" must be missing from the pending
    // list below.
    device.Initialize();
    device.Schedule(
        {"Fresh soap", "Come back", 86400, "icon_0", "icon_1", "Notification Number 0"});
    auto document = nlohmann::json::parse(*engine::ReadWholeFile(file));
    ASSERT_EQ(document["pending"].size(), 1u);
    EXPECT_EQ(document["pending"][0]["title"], "Fresh soap");
    EXPECT_EQ(document["pending"][0]["dueAtUnixSeconds"], 1000 + 86400);
    EXPECT_EQ(document["pending"][0]["customData"], "Notification Number 0");
    EXPECT_EQ(device.AppOpenedFromNotification(), "");
}

}  // namespace
