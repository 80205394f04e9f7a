// The VIP start screen as a VIP level's UI holds it: it opens on the offered type's page even
// before the start state asks, and its play and skip buttons each answer the first press only
// (a second press while the next level fades in would skip a level or play it twice).
#include <gtest/gtest.h>

#include "foundation/progression/progression_manager.h"
#include "foundation/progression/requested_core.h"
#include "level_screens_fixture.h"
#include "levelflow/vip/vip_level_data_provider.h"
#include "levelflow/vip/vip_start_screen.h"

namespace {

using BaseProject::VipLevels::VN_VipLevels_VipLevelDataProvider;
using BaseProject::VipLevels::VN_VipLevels_VipStartScreen;
using content::level_ui::LevelUiKind;
using levelflow_test::ScreenCode;

class VipStartScreenTest : public levelflow_test::LevelScreensFixture {
  protected:
    VipStartScreenTest() : LevelScreensFixture(LevelUiKind::Vip) {
        Core::VN_ProgressionSystem_RequestedCore::Set("VipCore");
        VN_VipLevels_VipStartScreen::VipLevelAccepted.AddListener([this] { ++accepted; }, this);
        Seconds(0.5f);  // the page has popped in
    }
    ~VipStartScreenTest() override {
        VN_VipLevels_VipStartScreen::VipLevelAccepted.RemoveListener(this);
    }
    static int VipCoreLevel() {
        return Core::VN_ProgressionSystem_ProgressionManager::GetProgressionForCore("VipCore", 0);
    }
    static bool Played(int level) {
        return VN_VipLevels_VipLevelDataProvider::Instance()->PlayedVipLevelsData().HasLevelPlayed(
            level);
    }
    int accepted = 0;
};

TEST_F(VipStartScreenTest, OpensOnTheOfferedPageWithoutTheTapToStartScreen) {
    EXPECT_EQ(ui->CurrentScreen(), ScreenCode::VipStartScreen);
    EXPECT_TRUE(Active("FrostPage"));
    EXPECT_TRUE(Active("VipPlayButton_Frost"));
    EXPECT_FALSE(Active("StartScreen"));
    // The start state asks again on its first frame: the page stays.
    VN_VipLevels_VipStartScreen::SetWinScreenType.Invoke(
        BaseProject::VipLevels::VipLevelType::Frost);
    ui->SetScreen(ScreenCode::VipStartScreen);
    Frames(1);
    EXPECT_TRUE(Active("FrostPage"));
}

TEST_F(VipStartScreenTest, PlayAnswersTheFirstPressOnlyAndPaysItsCoinsUnsaved) {
    int pending = Coins().coinsInCache;
    Tap("VipPlayButton_Frost");
    EXPECT_EQ(accepted, 1) << "the rewarded ad paid out inside the click";
    EXPECT_EQ(Coins().coinsInCache, pending + 100);
    Tap("VipPlayButton_Frost");
    Tap("VipSkipButton");
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(Coins().coinsInCache, pending + 100);
    EXPECT_EQ(requests->nextLevel, 0) << "no skip after the level was accepted";
}

TEST_F(VipStartScreenTest, SkipAnswersTheFirstPressOnlyAndPassesTheLevelBy) {
    int main = Core::VN_ProgressionSystem_ProgressionManager::Instance()->MainProgression();
    int vip = VipCoreLevel();
    Tap("VipSkipButton");
    EXPECT_EQ(requests->nextLevel, 1);
    EXPECT_TRUE(Played(main));
    EXPECT_EQ(VipCoreLevel(), vip + 1);
    EXPECT_EQ(Core::VN_ProgressionSystem_ProgressionManager::Instance()->MainProgression(), main);
    Tap("VipSkipButton");
    Tap("VipPlayButton_Frost");
    EXPECT_EQ(requests->nextLevel, 1);
    EXPECT_EQ(VipCoreLevel(), vip + 1) << "one step for one skip";
    EXPECT_EQ(accepted, 0);
}

}  // namespace
