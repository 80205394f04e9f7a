// The end of a day through the win screen's queue: which wins queue it, what it shows, what
// claiming and declining pay and which advertisements they bring.

#include <gtest/gtest.h>

#include "end_screens_fixture.h"
#include "levelflow/end_screens/end_screen_processor.h"

namespace levelflow_test {
namespace {

// Runs a won level through the real win screen into the end-of-day screen, with days of 3 and 5
// levels, so that levels 2 and 7 are the last of their days.
class EndDayScreenTest : public EndScreensFixture {
  protected:
    // The order matters: BuildScreens() makes the controller's object and the day screen that the
    // two calls after it hang their pieces on.
    void SetUp() override {
        UseTables({}, {}, {3, 5});
        BuildScreens();
        AddWinScreen();
        DressDayScreen();
    }
    // Looks into the queue without showing anything, so a test can ask right after Win(), before
    // the first screen is passed.
    bool DayQueued() const {
        for (const ends::EndScreenData& entry : controller->endScreenProcessor().endScreens) {
            if (entry.endScreenType == ends::EndScreenType::DayScreen) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(EndDayScreenTest, OnlyTheLastLevelOfADayQueuesItAndItNamesTheDayJustCompleted) {
    struct Case {
        int level;
        bool endsDay;
        int day;
    };
    for (Case c : {Case{0, false, 0}, {1, false, 0}, {2, true, 1}, {3, false, 0}, {7, true, 2}}) {
        SCOPED_TRACE(c.level);
        // Winning level 2 steps the progression to 3, which already belongs to day 2, yet the
        // title must say DAY 1.
        PlayedLevel(c.level);
        Win();
        EXPECT_EQ(DayQueued(), c.endsDay);
        if (c.endsDay) {
            PassWinScreen(false);
            ASSERT_TRUE(dayScreen->gameObject()->activeSelf());
            EXPECT_EQ(dayScreen->Title->text(), "DAY " + std::to_string(c.day) + " \n COMPLETE!")
                << "the progression has moved on; the day shown is the one won";
            EXPECT_EQ(dayScreen->NumberOfCoinsLabel->text(), "250");
            dayScreen->gameObject()->SetActive(false);
        }
        // Switched off so that the next case's Win() really enables the controller again and
        // starts a new series.
        controllerObject->SetActive(false);
    }
}

TEST_F(EndDayScreenTest, ClaimingPaysTheBonusSavedAfterTheRewardedAdAndShowsNoInterstitial) {
    Core::VN_Coinsystem_CoinManager::Instance()->AddCoins(40, true);
    PlayedLevel(2);
    Win();
    PassWinScreen(false);
    ASSERT_EQ(ads->interstitials.size(), 1u) << "the win screen's own";
    EXPECT_EQ(dayScreen->CoinCounter->text(), "40");
    // The bonus is in the total at once, 40 + 250 = 290, while the counter on the screen and the
    // request for the next level come only after the coins have flown.
    dayScreen->continueButton->onClick.Invoke();
    EXPECT_EQ(ads->rewarded, std::vector<std::string>{"EndDayClaimButton"});
    EXPECT_EQ(Core::VN_Coinsystem_CoinManager::Instance()->TotalCoins(), 290);
    // A button that can no longer be pressed keeps a second tap from paying the bonus twice.
    EXPECT_FALSE(dayScreen->continueButton->interactable());
    EXPECT_EQ(nextLevelRequests, 0);
    Seconds(3);
    EXPECT_EQ(dayScreen->CoinCounter->text(), "290") << "the counter counted the bonus in";
    EXPECT_EQ(nextLevelRequests, 1);
    EXPECT_EQ(ads->interstitials.size(), 1u);
    for (const auto& coin : dayScreen->Coins->children()) {
        EXPECT_TRUE(coin->activeSelf());
    }
    Restart();
    EXPECT_EQ(Core::VN_Coinsystem_CoinManager::Instance()->TotalCoins(), 290) << "saved";
}

TEST_F(EndDayScreenTest, DecliningShowsAnInterstitialOnlyWhenNoRewardedAdWasWatchedInTheSeries) {
    for (bool watched2X : {false, true}) {
        SCOPED_TRACE(watched2X);
        ads->interstitials.clear();
        Core::VN_Coinsystem_CoinManager::Instance()->SaveCoins();
        std::int32_t before = Core::VN_Coinsystem_CoinManager::Instance()->TotalCoins();
        // The request count runs on over both passes and is never reset, so each pass compares
        // with its own starting value.
        int requests = nextLevelRequests;
        PlayedLevel(2);
        Win();
        PassWinScreen(watched2X);
        // Without the 2X the win screen has shown one interstitial and declining adds a second;
        // after a watched 2X both numbers stay at 0.
        std::size_t fromWinScreen = ads->interstitials.size();
        EXPECT_EQ(fromWinScreen, watched2X ? 0u : 1u);
        dayScreen->noThanksButton->onClick.Invoke();
        EXPECT_EQ(ads->interstitials.size() - fromWinScreen, watched2X ? 0u : 1u);
        if (!watched2X) {
            EXPECT_EQ(ads->interstitials.back(), "TipJarNoThanksButton");
            EXPECT_EQ(nextLevelRequests, requests) << "the queue waits for the interstitial";
            ads->FinishInterstitial();
        }
        EXPECT_EQ(nextLevelRequests, requests + 1);
        EXPECT_EQ(Core::VN_Coinsystem_CoinManager::Instance()->TotalCoins(), before)
            << "declining pays nothing (the level's coins here are none)";
        // The flag is static and outlives the screens, so a watched ad left standing here would
        // leak into the next series.
        EXPECT_FALSE(ends::EndScreenProcessor::EndDayRvHasShown) << "the series is over";
        controllerObject->SetActive(false);
        dayScreen->gameObject()->SetActive(false);
    }
}

}  // namespace
}  // namespace levelflow_test
