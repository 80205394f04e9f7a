// The unlock screens through the real end of a level: the win-screen controller opens (bar at
// the share done before the level), the win's progression step follows, and after the delay
// the bar moves to the share done with it.

#include <gtest/gtest.h>

#include "end_screens_fixture.h"
#include "feedback/audio_manager.h"
#include "platform/audio/audio_system.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace levelflow_test {
namespace {

// Helpers that read state straight from the built screens, so the tests check what the bar and the
// queue hold after a win and not what the controller was asked to do.
class UnlockScreensTest : public EndScreensFixture {
  protected:
    float Fill() const { return bar->fillData[0].CurrentValue(); }
    // Copies the queued screens' types in queue order, so a test can compare the whole queue,
    // length included, with one expected list.
    std::vector<ends::EndScreenType> Queued() const {
        std::vector<ends::EndScreenType> types;
        for (const ends::EndScreenData& entry : controller->endScreenProcessor().endScreens) {
            types.push_back(entry.endScreenType);
        }
        return types;
    }
};

// The share is counted from the run's first level and held between 0 and 100: in a run of 4 from
// level 5, index 4 lies before the run and gives 0, 6 gives 1/4 = 25, and 20 would be 375 but
// stops at 100.
TEST(UnlockPercent, IsAWholePercentRoundedUpWithoutFloatError) {
    unlocks::VN_UnlockScreenSystem_UnlockScreenWithLoadingData run;
    struct Case {
        int from, levels, index, percent;
    };
    // One level of 3 is 33.3 and rounds up to 34. Seven of 10 must stay 70: a float product a hair
    // above it would round up to 71. The first entry names Case so that the loop can deduce the
    // type of the bare braces after it.
    for (Case c : {Case{0, 3, 1, 34},
                   {0, 3, 2, 67},
                   {0, 3, 3, 100},
                   {0, 10, 7, 70},
                   {5, 4, 4, 0},
                   {5, 4, 5, 0},
                   {5, 4, 6, 25},
                   {5, 4, 20, 100}}) {
        run.from = c.from;
        run.howManyLevels = c.levels;
        EXPECT_EQ(run.GetCurrentPercent(c.index), c.percent)
            << c.index << " in " << c.from << "+" << c.levels;
    }
}

TEST_F(UnlockScreensTest, EachWinOfARunFillsTheBarFromTheShareBeforeToTheShareWithIt) {
    UseTables({{0, 3}}, {});
    BuildScreens();
    struct Case {
        int level;
        float before, after;
        bool queued;
    };
    // A level's "before" is the percent at its own index and its "after" the percent at the next
    // one, so each row starts where the last ended: 0, 34, 67, 100.
    for (Case c : {Case{0, 0.0f, 0.34f, false}, {1, 0.34f, 0.67f, false}, {2, 0.67f, 1.0f, true}}) {
        SCOPED_TRACE(c.level);
        PlayedLevel(c.level);
        Win();
        EXPECT_FLOAT_EQ(Fill(), c.before) << "the share done before the level, at once";
        EXPECT_EQ(fillPicture->sprite()->name, "Item0Fill");
        Seconds(3);
        EXPECT_NEAR(Fill(), c.after, 0.01f) << "after the delay, the share done with it";
        EXPECT_EQ(Core::VN_ProgressionSystem_ProgressionManager::CurrentCoreProgression(),
                  c.level + 1);
        // One comparison serves both outcomes: level 2 fills the bar and must leave exactly one
        // unlock screen, while levels 0 and 1 must not.
        EXPECT_EQ(Queued() == std::vector<ends::EndScreenType>{ends::EndScreenType::UnlockScreen},
                  c.queued);
        // The same controller serves all three wins, so it is closed here before the next pass
        // opens it again.
        controllerObject->SetActive(false);
    }
    // The last win showed the item at once (no win screen in this queue).
    EXPECT_EQ(ShownPicture(), "Item0");
    EXPECT_EQ(ShownText(), "Item0");
}

TEST_F(UnlockScreensTest, AnItemAtFullIsShownFirstOfTheUnlocksAndEachTapMovesOnOnce) {
    // The run of two levels is completed by winning level 1, the level that also grants two items,
    // so three unlocks fall due at once.
    UseTables({{0, 2}}, {1, 1});
    BuildScreens();
    AddWinScreen();
    PlayedLevel(1);
    Win();
    // The win screen, the item earned over levels and the two granted ones.
    ASSERT_EQ(Queued().size(), 4u);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    PassWinScreen(false);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_EQ(ShownPicture(), "Item0") << "the item earned over levels comes first";

    TapUnlockScreen();
    EXPECT_EQ(ShownPicture(), "Granted1");
    TapUnlockScreen();
    EXPECT_EQ(ShownPicture(), "Granted2") << "the two granted items in table order";
    EXPECT_EQ(nextLevelRequests, 0);
    TapUnlockScreen();
    EXPECT_EQ(nextLevelRequests, 1);
    TapUnlockScreen();
    EXPECT_EQ(nextLevelRequests, 1) << "a tap with nothing queued after it does nothing";
}

TEST_F(UnlockScreensTest, AnUnlockScreenTheQueueReachedBeforeTheBarMovedStaysUp) {
    UseTables({{0, 1}}, {});
    BuildScreens();
    AddWinScreen();
    // Long enough that the unlock screen is reached while the bar is still waiting to start.
    withLoading->delay = 5;
    PlayedLevel(0);
    Win();
    PassWinScreen(false);
    ASSERT_TRUE(screen->gameObject()->activeSelf());
    Seconds(4);
    EXPECT_TRUE(screen->gameObject()->activeSelf()) << "the bar's late start leaves it be";
    EXPECT_NEAR(Fill(), 1.0f, 0.01f);
    TapUnlockScreen();
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(nextLevelRequests, 1);
}

TEST_F(UnlockScreensTest, ALevelPastEveryRunHidesTheBarAndQueuesNoItem) {
    UseTables({{0, 2}}, {});
    BuildScreens();
    // A run of 2 from level 0 covers levels 0 and 1, so level 2 is the first one past it.
    PlayedLevel(2);
    Win();
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    // Checked again later because the delayed start must not bring the hidden bar back.
    Seconds(1);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(nextLevelRequests, 1) << "an empty queue asks for the next level at once";
}

TEST_F(UnlockScreensTest, AGrantedUnlockQueuedForALevelWithoutOneLogsAndStaysPut) {
    UseTables({}, {4});
    BuildScreens();
    engine::log::Capture capture;
    // One below the single granted level, and shown directly, without a win, so the lookup finds
    // nothing.
    withoutLoading->_level = 3;
    withoutLoading->ShowEndScreen();
    EXPECT_TRUE(capture.Contains("Trying to show unlock screen but there is no unlock in level 3"));
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

TEST_F(UnlockScreensTest, TheBarSoundsElevenTimesInRealTimeAndTheFullBarIsLogged) {
    UseTables({{0, 1}}, {});
    BuildScreens();
    game->CreateObject("Audio")->AddComponent<Core::VN_Audio_Manager>();
    auto& heard = *game->Subsystem<engine::AudioSystem>().recording();
    engine::log::Capture capture;
    PlayedLevel(0);
    Win();
    // Stops game time but not real time, which separates the ticks from the bar's movement.
    game->clock().timeScale = 0;  // the sound runs on real time
    Seconds(2);
    std::vector<int> frames;
    for (const engine::PlayedSound& played : heard.played()) {
        // A search allowed to match at position 0 alone, which makes it a test for the prefix.
        if (played.clip.rfind("UnlockBarTick", 0) == 0) {
            frames.push_back(played.frame);
        }
    }
    ASSERT_EQ(frames.size(), 11u);
    for (std::size_t i = 1; i < frames.size(); ++i) {
        // Measured from the first tick and not from the one before, so small errors that add up
        // would show: the eleventh is due 1.2 seconds after the first, give or take a frame.
        EXPECT_NEAR((frames[i] - frames[0]) * kFrame, 0.12f * static_cast<float>(i), kFrame);
    }
    EXPECT_FALSE(capture.Contains("Opened with")) << "the bar itself moves on game time";
    game->clock().timeScale = 1;
    Seconds(1);
    EXPECT_TRUE(capture.Contains("Opened with"));
}

TEST_F(UnlockScreensTest, TheDelayedStartDiesWithTheControllersScenes) {
    UseTables({{0, 3}}, {});
    BuildScreens();
    PlayedLevel(0);
    Win();
    // Raised by hand as a marker, so that a start still running after the controller is gone could
    // be noticed by its effect on the screen.
    screen->gameObject()->SetActive(true);
    game->Destroy(controllerObject);
    Seconds(1);
    EXPECT_TRUE(screen->gameObject()->activeSelf()) << "no start ran on a dead controller";
    // Level 0 begins at an empty bar, and a start that ran would have taken it to 0.34.
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
}

}  // namespace
}  // namespace levelflow_test
