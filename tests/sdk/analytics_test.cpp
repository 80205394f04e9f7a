// What the two analytics services receive for the game's level flow, and the mission
// counters that number the levels across runs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/events/analytics_events.h"
#include "foundation/progression/progression_manager.h"
#include "levelflow/vip/vip_level_data_provider.h"
#include "platform/log.h"
#include "platform/url_opener.h"
#include "sdk/analytics/analytics_data_saver.h"
#include "sdk/analytics/analytics_integration_pellora.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/publisher_links.h"
#include "sdk_fixture.h"

namespace {

using BaseProject::SDK::DesignEventType;
using BaseProject::SDK::VN_Analytics_AnalyticsDataSaver;
using BaseProject::SDK::VN_Analytics_Integration_Pellora;
using BaseProject::SDK::VN_Analytics_Manager;
using Json = nlohmann::ordered_json;
using Saver = VN_Analytics_AnalyticsDataSaver;
using VipProvider = BaseProject::VipLevels::VN_VipLevels_VipLevelDataProvider;

// Plays level starts and ends as the game reports them and compares the JSON events that reach the
// recorded wire. The data saver numbers the missions and keeps the numbers across restarts, while
// the manager turns calls and design events into messages for the two services. A static flag says
// whether a VIP level is playing and thereby which of the two mission counters moves. The saver
// has to hear of a start before the manager, because the manager is handed the number the saver
// has just set.
class AnalyticsTest : public sdk_test::SdkFixture {
  protected:
    VN_Analytics_Manager& Manager() { return *VN_Analytics_Manager::Instance(); }
    // Game time in steps of 1/16 s, which add up exactly.
    void Seconds(float seconds) { game->RunFrames(static_cast<int>(seconds * 16), 1.0f / 16); }

    // As the level states report a regular level.
    void PlayRegularLevel(float seconds, bool won) {
        // Comes first because it settles the mission number that StartLevel is given on the next
        // line.
        Saver::OnLevelStarted();
        Manager().StartLevel(Saver::AnalyticsData().regularMission.missionID);
        Seconds(seconds);
        // The level's end is sent while its mission is still open; only then does the saver mark
        // it as ended.
        Manager().EndLevel(Saver::AnalyticsData().regularMission.missionID);
        Saver::OnLevelCompleted();
        if (won) {
            // Adds one because completing a mission leaves its number as it is; the counter moves
            // at the next start. Winning level 1 therefore reports level 2.
            Manager().LevelUp(Saver::AnalyticsData().regularMission.missionID + 1);
        }
    }
};

TEST_F(AnalyticsTest, OneFullLevelReachesBothServicesInTheirWireFormat) {
    Manager();
    // 12.5 s are 200 steps of 1/16 s, a sum without rounding error, so the reported time can be
    // compared as exactly 12.5.
    PlayRegularLevel(12.5f, true);
    // A VIP level after it, as its start state reports one.
    VipProvider::set_IsVipLevelPlaying(true);
    // With the VIP flag set this start moves the VIP counter to 1 and leaves the regular one
    // alone, hence both lastMissionId and optionalLevelID are 1 in the last event.
    Saver::OnLevelStarted();
    Core::Events::VN_Events_Analytics_SetDesignEvent::Send(
        DesignEventType::VipLevelStarted, "Spa",
        static_cast<float>(Saver::AnalyticsData().vipMission.missionID));

    // The whole sequence is fixed, set-up events included: each service hears of the start, then
    // the time goes out ahead of the completion. The ordered JSON type keeps the keys as written
    // here.
    std::vector<Json> expected = {
        {{"sdk", "gameAnalytics"}, {"event", "initialize"}},
        {{"sdk", "publisher"}, {"event", "setUp"}},
        {{"sdk", "gameAnalytics"},
         {"event", "progression"},
         {"status", "Start"},
         {"progression", "Level 1"}},
        {{"sdk", "publisher"},
         {"event", "missionStarted"},
         {"missionId", 1},
         {"parameters", {{"missionStartedType", "new"}, {"CoinBalance", 0}}}},
        {{"sdk", "gameAnalytics"},
         {"event", "design"},
         {"eventId", "TimeToComplete:1"},
         {"value", 12.5}},
        {{"sdk", "gameAnalytics"},
         {"event", "progression"},
         {"status", "Complete"},
         {"progression", "Level 1"}},
        {{"sdk", "publisher"},
         {"event", "missionComplete"},
         {"parameters", {{"missionStartedType", "new"}, {"CoinBalance", 0}}}},
        {{"sdk", "publisher"}, {"event", "levelUp"}, {"level", 2}, {"parameters", Json::object()}},
        {{"sdk", "publisher"},
         {"event", "custom"},
         {"target", "appAnalytics"},
         {"name", "optionalMissionStarted"},
         {"parameters",
          {{"lastMissionId", 1},
           {"optionalLevelID", 1},
           {"optionalLevelName", "Spa"},
           {"missionStartedType", "new"}}},
         {"timed", false},
         {"internal", false}},
    };
    // Stops the test on a different count, so the loop below never indexes past the recorded
    // events.
    ASSERT_EQ(wire->events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Dumped, so the order of keys counts too.
        EXPECT_EQ(wire->events[i].dump(), expected[i].dump()) << "event " << i;
    }
}

TEST_F(AnalyticsTest, TheTimeToCompleteIsReportedOncePerStart) {
    Manager().StartLevel(4);
    Seconds(2);
    Manager().EndLevel(4);
    // The second end has no start of its own, so it must not send the time again.
    Manager().EndLevel(4);
    int timed = 0;
    for (const Json& event : wire->events) {
        // The comparison gives a bool, which adds 1 for each design event.
        timed += event["event"] == "design";
    }
    EXPECT_EQ(timed, 1);
}

TEST_F(AnalyticsTest, MissionCountersSurviveAQuitAndALevelLeftByQuittingKeepsItsNumber) {
    Saver::OnLevelStarted();
    EXPECT_EQ(Saver::AnalyticsData().regularMission.missionID, 1);
    // The mission was started but not completed, so it is saved as open, and the next start takes
    // up number 1 again instead of moving to 2.
    Restart();  // quit during play
    // Read at first use, before anything asked for a read.
    EXPECT_EQ(Saver::AnalyticsData().regularMission.missionID, 1);
    EXPECT_FALSE(Saver::AnalyticsData().regularMission.isMissionEnded);
    Saver::OnLevelStarted();
    EXPECT_EQ(Saver::AnalyticsData().regularMission.missionID, 1);
    Saver::OnLevelCompleted();

    VipProvider::set_IsVipLevelPlaying(true);
    Saver::OnLevelStarted();
    Saver::OnLevelCompleted();
    VipProvider::set_IsVipLevelPlaying(false);
    Restart();
    // The regular mission was completed before the restart, so this start moves on to 2. The VIP
    // counter keeps its 1 and its ended mark, as the flag was cleared first.
    Saver::OnLevelStarted();
    EXPECT_EQ(Saver::AnalyticsData().regularMission.missionID, 2);
    EXPECT_EQ(Saver::AnalyticsData().vipMission.missionID, 1);
    EXPECT_TRUE(Saver::AnalyticsData().vipMission.isMissionEnded);
}

TEST_F(AnalyticsTest, PublisherDesignValuesRoundHalvesToEven) {
    struct Case {
        float value;
        std::int32_t sent;
    };
    // A half goes to the even neighbour: 2.5 to 2, 3.5 to 4 and -2.5 to -2. A value beyond the
    // 32-bit range is held at the largest integer, and a NaN is sent as 0.
    const Case cases[] = {{2.5f, 2},
                          {3.5f, 4},
                          {-2.5f, -2},
                          {2.4f, 2},
                          {1e10f, std::numeric_limits<std::int32_t>::max()},
                          {std::nanf(""), 0}};
    Manager();
    for (const Case& c : cases) {
        // Cleared for each case, so the single event checked below belongs to this value.
        wire->events.clear();
        Manager().SetDesignEvent(DesignEventType::VipLevelCompleted, "Spa", c.value);
        ASSERT_EQ(wire->events.size(), 1u);
        EXPECT_EQ(wire->events[0]["name"], "optionalLevelCompleted");
        EXPECT_EQ(wire->events[0]["parameters"]["optionalLevelID"], c.sent) << c.value;
    }
}

TEST_F(AnalyticsTest, TheOtherLevelKindsCarryTheirOwnMapsWithTheKeysLetterForLetter) {
    Saver::OnLevelStarted();  // regular mission 1
    // The customer number sent is one more than the progression: 4 is reported as CustomerID 5
    // below.
    Core::VN_ProgressionSystem_ProgressionManager::Instance()->SetMainProgression(4);
    Saver::VipOptionalLevelName = "Frost";
    Manager();
    // Drops the set-up events, so the indexes below count only the design events sent here.
    wire->events.clear();
    Manager().SetDesignEvent(DesignEventType::MiniLevelStarted, "Tower", 2.5f);
    Manager().SetDesignEvent(DesignEventType::SpecialMiniLevelCompleted, "Tower", 3);
    Manager().SetDesignEvent(DesignEventType::SkipSecondEye, "", 0);
    Manager().SetDesignEvent(DesignEventType::PaintAccuracy, "x", 1);  // sends nothing
    ASSERT_EQ(wire->events.size(), 3u);
    EXPECT_EQ(wire->events[0]["name"], "miniLevelStarted");
    // Compared as text, so spelling and order of the keys both count. The value 2.5 arrives as
    // miniMissionID 2 by the rounding to even.
    EXPECT_EQ(wire->events[0]["parameters"].dump(),
              R"({"missionID":1,"miniMissionName":"Tower","miniMissionID":2,)"
              R"("missionStartedType":"new","CustomerID":5})");
    EXPECT_EQ(wire->events[1]["name"], "specialMiniLevelCompleted");
    // The mission number is 0 although the regular mission is 1: this map does not carry the
    // regular counter, and no VIP level was started in this test.
    EXPECT_EQ(wire->events[1]["parameters"].dump(),
              R"({"missionID":0,"optionalLevelName":"Frost","miniMissionID":3,)"
              R"("miniMissionName":"Tower"})");
    EXPECT_EQ(wire->events[2]["name"], "SkipSecondEye");
    EXPECT_EQ(wire->events[2]["parameters"].dump(), R"({"missionID":1})");
}

TEST_F(AnalyticsTest, AMissionStartAtZeroIsLoggedAndStillSent) {
    engine::log::Capture log;
    Manager().StartLevel(0);
    EXPECT_TRUE(log.Contains("CurrentLevel Can't be 0"));
    // The message is a warning only; the publisher still gets its mission start as the last event.
    EXPECT_EQ(wire->events.back()["event"], "missionStarted");
}

TEST_F(AnalyticsTest, RateUsLevelsAndThePublisherPagesOpenFromTheBuildSettings) {
    EXPECT_TRUE(Manager().HasRateUs(2));
    EXPECT_FALSE(Manager().HasRateUs(3));
    EXPECT_TRUE(Manager().RateUs());
    EXPECT_FALSE(Manager().ShouldShowPtivacySettings());
    Manager().PrivacyPolicyButtonClick();
    Manager().TermsOfUseButtonClick();
    // The cast relies on the fixture having installed the recording opener, which keeps the
    // addresses in the order they were opened.
    auto& opener = static_cast<engine::RecordingUrlOpener&>(*game->services().urlOpener);
    EXPECT_EQ(opener.opened,
              (std::vector<std::string>{std::string(BaseProject::SDK::kPrivacyPolicyUrl),
                                        std::string(BaseProject::SDK::kTermsOfUseUrl)}));
}

TEST_F(AnalyticsTest, TheTraceListsTheMapInOrder) {
    // Each key and value pair is followed by a space, the last one too, so the expected text ends
    // in one.
    EXPECT_EQ(VN_Analytics_Integration_Pellora::EventDataText(
                  "missionStarted", VN_Analytics_Integration_Pellora::GetData()),
              "VN:Sdk:Analytics:PA: missionStarted :: missionStartedType : new CoinBalance : 0 ");
}

}  // namespace
