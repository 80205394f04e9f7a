/*
 * Checks at which progressions a VIP level is due and that a played one is not offered again.
 * HasVipLevel compares the schedule with a given progression or, without an argument, with the
 * main progression, and leaves out levels recorded as played. The record is saved at once, so it
 * outlasts a restart.
 */
#include <gtest/gtest.h>

#include "foundation/progression/progression_manager.h"
#include "foundation/saves/records/played_vip_levels_data.h"
#include "foundation/saves/user_data_controller.h"
#include "levelflow/vip/vip_level_data_provider.h"
#include "levels/level_data_fixture.h"

namespace {

using BaseProject::VipLevels::VipLevelType;
using BaseProject::VipLevels::VN_VipLevels_PlayedVipLevelsData;
using BaseProject::VipLevels::VN_VipLevels_VipLevelDataProvider;
using Core::VN_ProgressionSystem_ProgressionManager;

class VipScheduleTest : public test_support::LevelDataFixture {
  protected:
    // The first list is the days table; the second, {3, 8}, is the VIP schedule the tests rely on.
    void SetUp() override { UseFunnel(test_support::FunnelJson({"Core1"}, {3, 5}, {3, 8})); }
    VN_VipLevels_VipLevelDataProvider* Vip() {
        return VN_VipLevels_VipLevelDataProvider::Instance();
    }
    // Reads the saved record and not the provider, so it shows what a restarted game would find.
    static std::vector<int> SavedPlayed() {
        return Core::VN_DataControl_UserDataController::ReadData<VN_VipLevels_PlayedVipLevelsData>(
                   "")
            .playedVipLevels;
    }
};

TEST_F(VipScheduleTest, DueOnlyAtScheduledProgressions) {
    // These include the neighbours of 3 and 8 on both sides: having passed a scheduled progression
    // does not make its level due.
    for (int progression : {0, 2, 4, 7, 9}) {
        EXPECT_FALSE(Vip()->HasVipLevel(progression)) << progression;
    }
    EXPECT_TRUE(Vip()->HasVipLevel(3));
    EXPECT_TRUE(Vip()->HasVipLevel(8));
    EXPECT_EQ(Vip()->CurrentVipLevelType(), VipLevelType::Frost);
}

TEST_F(VipScheduleTest, APlayedVipLevelIsNeverOfferedAgainEvenAfterARestart) {
    VN_ProgressionSystem_ProgressionManager::Instance()->SetMainProgression(3);
    EXPECT_TRUE(Vip()->HasVipLevel());
    // Accepted (or skipped): recorded at once, and the acceptance's second record changes nothing.
    Vip()->AddPlayedVipLevel(3);
    Vip()->AddPlayedVipLevel(3);
    EXPECT_EQ(SavedPlayed(), std::vector<int>{3});
    EXPECT_FALSE(Vip()->HasVipLevel());
    Restart();
    // The same schedule is authored again, so the refusal at 3 can only come from the saved
    // record; 8 is still offered.
    UseFunnel(test_support::FunnelJson({"Core1"}, {3, 5}, {3, 8}));
    EXPECT_FALSE(Vip()->HasVipLevel());
    EXPECT_TRUE(Vip()->HasVipLevel(8));
}

TEST_F(VipScheduleTest, ASkipLeavesTheRegularLevelAtTheSameProgressionNext) {
    auto* progression = VN_ProgressionSystem_ProgressionManager::Instance();
    progression->SetMainProgression(3);
    ASSERT_TRUE(Vip()->HasVipLevel());
    Vip()->AddPlayedVipLevel(progression->MainProgression());
    progression->MakeProgressionForCore("VipCore");
    // The next core choice finds level 3 played: the regular level 3 plays.
    EXPECT_FALSE(Vip()->HasVipLevel());
    EXPECT_EQ(progression->MainProgression(), 3);
    EXPECT_EQ(VN_ProgressionSystem_ProgressionManager::GetProgressionForCore("VipCore", 0), 1);
}

}  // namespace
