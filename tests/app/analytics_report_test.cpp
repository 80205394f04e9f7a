// `morvane analytics report` on a data folder the game wrote during a test run, with a line
// damaged and one cut short.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/run_binary.h"
#include "foundation/events/analytics_events.h"
#include "foundation/saves/main_user_data_saver.h"
#include "platform/background_file_writer.h"
#include "platform/engine.h"
#include "platform/sdk/sdk_event_log.h"
#include "sdk/analytics/analytics_data_saver.h"
#include "sdk/analytics/analytics_manager.h"
#include "support/temp_folder.h"

namespace {

using BaseProject::SDK::DesignEventType;
using BaseProject::SDK::VN_Analytics_Manager;
using Saver = BaseProject::SDK::VN_Analytics_AnalyticsDataSaver;

class AnalyticsReportTest : public ::testing::Test {
  protected:
    // Three regular levels (the second left once by quitting and played again) and one VIP
    // level, reported as the level states do, into the game's own events file.
    AnalyticsReportTest() {
        // The first run completes level 1 in 8 seconds and quits 20 seconds into level 2. The
        // second run continues from the saved progress, so its 10 seconds complete level 2 and its
        // 30 seconds complete level 3.
        PlayInARun({{8, true}, {20, false}});
        PlayInARun({{10, true}, {30, true}});
        // Opened for appending, to keep the events the game wrote. Both engines are gone by now,
        // as each is local to its PlayInARun call.
        std::ofstream file(folder.path() / engine::kAnalyticsEventsFileName, std::ios::app);
        // Three different kinds of damage: valid JSON whose status is a number, text that is not
        // JSON, and an object broken off inside a string with no newline after it. They make up
        // the 3 damaged lines both tests expect.
        file << "{\"sdk\":\"gameAnalytics\",\"event\":\"progression\",\"status\":7}\n"
             << "not json at all\n"
             << "{\"sdk\":\"gameAnalytics\",\"event\":\"progr";  // cut short by a crash
    }

    struct Play {
        float seconds;
        bool ends;  // false: the app quits during the level
    };
    // Each call builds a new engine on the same folder, as a restart of the app would, so progress
    // passes between runs only through what was saved there.
    void PlayInARun(std::vector<Play> plays) {
        engine::EngineOptions options;
        options.dataDir = folder.path();
        engine::Engine game(options);
        Core::VN_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists();
        VN_Analytics_Manager& manager = *VN_Analytics_Manager::Instance();
        for (const Play& play : plays) {
            Saver::OnLevelStarted();
            int level = Saver::AnalyticsData().regularMission.missionID;
            manager.StartLevel(level);
            // A step of 1/16 second is exact in binary, so 8 seconds become 128 frames that add up
            // to exactly 8.0. That lets the tests compare the medians without a tolerance.
            game.RunFrames(static_cast<int>(play.seconds * 16), 1.0f / 16);
            if (!play.ends) {
                // Leaves the level started but never ended, and destroys the engine on the way
                // out. Plays listed after this one would not run.
                return;
            }
            manager.EndLevel(level);
            Saver::OnLevelCompleted();
            manager.LevelUp(level + 1);
            // Level 1 is completed once in the whole fixture, so the VIP pair is sent once.
            if (level == 1) {
                Core::Events::VN_Events_Analytics_SetDesignEvent::Send(
                    DesignEventType::VipLevelStarted, "Spa", 1);
                Core::Events::VN_Events_Analytics_SetDesignEvent::Send(
                    DesignEventType::VipLevelCompleted, "Spa", 1);
            }
        }
    }

    test_support::TempFolder folder;
};

TEST_F(AnalyticsReportTest, SummarisesTheLevelsAndSkipsDamagedLines) {
    testing_support::RunResult run = testing_support::RunMorvane(
        "analytics report --json --data-dir '" + folder.path().string() + "'");
    // Must stop the test here, because parsing output that is not JSON would throw and hide the
    // message.
    ASSERT_EQ(run.status, 0) << run.output;
    auto report = nlohmann::json::parse(run.output);
    EXPECT_EQ(report["damagedLines"], 3);
    nlohmann::json levels = nlohmann::json::array();
    levels.push_back(
        {{"level", 1}, {"started", 1}, {"completed", 1}, {"medianSecondsToComplete", 8.0}});
    // Started twice, once in each run, but completed once. The 20 seconds of the abandoned try
    // stay out of the median, which would otherwise be 15.0.
    levels.push_back(
        {{"level", 2}, {"started", 2}, {"completed", 1}, {"medianSecondsToComplete", 10.0}});
    levels.push_back(
        {{"level", 3}, {"started", 1}, {"completed", 1}, {"medianSecondsToComplete", 30.0}});
    EXPECT_EQ(report["levels"], levels);
    // Taken over the completed times 8, 10 and 30, whose middle value is 10; their mean would be
    // 16.
    EXPECT_EQ(report["medianSecondsToComplete"], 10.0);
    EXPECT_EQ(report["vipLevels"]["started"], 1);
    EXPECT_EQ(report["vipLevels"]["completed"], 1);
    // One for each completed level, so the abandoned try adds none.
    EXPECT_EQ(report["designEvents"]["TimeToComplete"], 3);
    EXPECT_EQ(report["designEvents"]["VipLevelStarted"], 1);
    EXPECT_EQ(report["designEvents"]["VipLevelCompleted"], 1);
}

TEST_F(AnalyticsReportTest, TheCommandPrintsTheTableAndSaysWhenThereIsNothingToRead) {
    // The folder option stands before the command here and after it in the other test, so both
    // orders are covered.
    testing_support::RunResult run =
        testing_support::RunMorvane("--data-dir '" + folder.path().string() + "' analytics report");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("3 damaged lines skipped"), std::string::npos) << run.output;
    // The row for level 2: two starts, one completion, a median of 10.0. The column spacing is
    // part of the match, so a change of table layout breaks it.
    EXPECT_NE(run.output.find("    2        2          1  10.0"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("VIP levels: 1 started, 1 completed"), std::string::npos);

    test_support::TempFolder empty;
    run =
        testing_support::RunMorvane("analytics report --data-dir '" + empty.path().string() + "'");
    // A folder with no events is a failure with status 1, while damaged lines among good ones
    // still give 0.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("no analytics events"), std::string::npos) << run.output;
}

}  // namespace
