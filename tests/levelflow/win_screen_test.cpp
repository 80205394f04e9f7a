// The win screen as the level's UI holds it, played with taps: 2X pays the level's coins twice
// through a rewarded ad and shows no interstitial, "no thanks" shows one; both bank the coins
// while they fly and ask for the next level once, even when the screen was opened before.
#include <gtest/gtest.h>

#include "level_screens_fixture.h"
#include "levelflow/end_screens/end_level_screen_controller.h"
#include "levelflow/end_screens/end_level_win_screen.h"
#include "platform/render/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "sdk/analytics/analytics_manager.h"

namespace {

using BaseProject::UI::EndScreensManagement::VN_UI_EndLevelScreenController;
using levelflow_test::ScreenCode;

class WinScreenTest : public levelflow_test::LevelScreensFixture {
  protected:
    // 40 coins banked, the level's 100 pending, then the win screen.
    void OpenWin() {
        Coins().AddCoins(40, true);
        Coins().AddCoins(100, false);
        ui->SetScreen(ScreenCode::LevelEndWin);
        Frames(2);
    }
    // A text of the win screen (the HUD has a counter of its own).
    std::string Text(const std::string& name) {
        return Find(*Find("LevelEndWinScreen"), name)->GetComponent<engine::TextGraphic>()->text();
    }
};

struct Choice {
    const char* button;
    int interstitials, banked;
};

class WinChoiceTest : public WinScreenTest, public ::testing::WithParamInterface<Choice> {};

TEST_P(WinChoiceTest, PaysItsRewardBanksItAndAsksForTheNextLevelOnce) {
    const Choice& c = GetParam();
    OpenWin();
    EXPECT_EQ(Text("CoinCounter"), "$40") << "the counter starts from the saved coins";
    EXPECT_EQ(Text("RewardAmount"), "100");
    Tap(c.button);
    Seconds(3);
    EXPECT_EQ(requests->interstitials, c.interstitials);
    EXPECT_EQ(Coins().TotalCoins(), c.banked);
    EXPECT_EQ(Coins().coinsInCache, 0);
    EXPECT_EQ(Core::VN_Coinsystem_CoinManager::ReadCoins(), c.banked) << "saved";
    EXPECT_EQ(Text("CoinCounter"), "$" + std::to_string(c.banked));
    EXPECT_EQ(requests->nextLevel, 1);
    Tap("NoThanksButton");
    Tap("ClaimX2Button");
    Seconds(2);
    EXPECT_EQ(requests->nextLevel, 1) << "both buttons are off once one was pressed";
    EXPECT_EQ(Coins().TotalCoins(), c.banked);
}

INSTANTIATE_TEST_SUITE_P(Choices, WinChoiceTest,
                         ::testing::Values(Choice{"ClaimX2Button", 0, 240},
                                           Choice{"NoThanksButton", 1, 140}),
                         [](const auto& info) { return std::string(info.param.button); });

// Nothing offers the triple reward: it shows three times the coins and goes on as a decline,
// interstitial and all, paying only the level's coins.
TEST_F(WinScreenTest, TheTripleRewardShowsThreeTimesTheCoinsAndPaysAsADecline) {
    OpenWin();
    auto* controller = Find("LevelEndWinScreen")->GetComponent<VN_UI_EndLevelScreenController>();
    controller->endLevelWinScreen->OnClick3X();
    EXPECT_EQ(Text("RewardAmount"), "300");
    EXPECT_FALSE(controller->endLevelWinScreen->continueButton->interactable());
    EXPECT_FALSE(controller->endLevelWinScreen->noThanksButton->interactable());
    Seconds(3);
    EXPECT_EQ(requests->interstitials, 1);
    EXPECT_EQ(Core::VN_Coinsystem_CoinManager::ReadCoins(), 140);
    EXPECT_EQ(requests->nextLevel, 1);
}

// The rating is asked for after the levels listed (by the number of the level after the one
// won): its button shows under the card, goes at its first tap, and the level ends as ever.
TEST_F(WinScreenTest, TheRateUsButtonShowsWhenTheLevelAsksForARatingAndGoesWhenTapped) {
    OpenWin();
    EXPECT_FALSE(Active("RateUsButton")) << "level 2 is not the one after the first";
    Tap("NoThanksButton");
    Seconds(3);

    BaseProject::SDK::VN_Analytics_Manager::Instance()->levelsOfRateUs = {1};
    ui->SetScreen(ScreenCode::GamePlay);
    OpenWin();
    ASSERT_TRUE(Active("RateUsButton"));
    Tap("RateUsButton");
    EXPECT_EQ(Find("RateUsButton"), nullptr);
    EXPECT_TRUE(Active("NoThanksButton"));
    Tap("NoThanksButton");
    Seconds(3);
    EXPECT_EQ(requests->nextLevel, 2);
}

TEST_F(WinScreenTest, AScreenOpenedAgainAsksForTheNextLevelOnce) {
    OpenWin();
    ui->SetScreen(ScreenCode::GamePlay);
    Frames(1);
    ui->SetScreen(ScreenCode::LevelEndWin);
    Frames(1);
    auto* controller = Find("LevelEndWinScreen")->GetComponent<VN_UI_EndLevelScreenController>();
    EXPECT_EQ(controller->endScreenProcessor().endScreens.size(), 1u);
    Tap("NoThanksButton");
    Seconds(3);
    EXPECT_EQ(requests->nextLevel, 1);
}

TEST_F(WinScreenTest, ShowsTheStarsItWasGivenOnceThenThree) {
    VN_UI_EndLevelScreenController::SetGameEndStarNumber(50);
    OpenWin();
    auto* stars = Find("Stars")->GetComponent<engine::Animator>();
    EXPECT_EQ(stars->GetCurrentAnimatorStateInfo().name, "2stars_EndGame");
    EXPECT_EQ(VN_UI_EndLevelScreenController::NumberOfStars, 3);
    ui->SetScreen(ScreenCode::GamePlay);
    ui->SetScreen(ScreenCode::LevelEndWin);
    Frames(1);
    EXPECT_EQ(stars->GetCurrentAnimatorStateInfo().name, "3stars_EndGame");
}

}  // namespace
