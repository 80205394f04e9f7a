/*
 * Checks how wins move the main progression and the progressions of single cores, and how saved
 * values are read back. A win is an event; the progression manager answers it by advancing the
 * main progression and the core named by the current funnel step. Tests that send wins therefore
 * call Manager() first, so that the manager is there to receive them. A VIP skip instead advances
 * its core directly and leaves the main progression alone.
 */
#include <gtest/gtest.h>

#include "foundation/events/progression_events.h"
#include "foundation/progression/progression_helper.h"
#include "foundation/progression/progression_manager.h"
#include "foundation/progression/requested_core.h"
#include "foundation/saves/records/progression_save_data.h"
#include "foundation/saves/user_data_controller.h"
#include "levelflow/vip/vip_level_data_provider.h"
#include "levels/level_data_fixture.h"
#include "platform/log.h"

namespace {

using BaseProject::ProgressionSystem::VN_ProgressionSystem_ProgressionHelper;
using BaseProject::VipLevels::VN_VipLevels_VipLevelDataProvider;
using Core::VN_DataControl_UserDataController;
using Core::VN_ProgressionSystem_ProgressionManager;
using Core::Events::ProgressionStatusEventArgs;
using Core::Events::VN_Events_Progression_ProgressionStatusEvent;
using Core::Events::ProgressionEvents::VN_Events_Progression_ProgressionEvent;

class ProgressionTest : public test_support::LevelDataFixture {
  protected:
    VN_ProgressionSystem_ProgressionManager* Manager() {
        return VN_ProgressionSystem_ProgressionManager::Instance();
    }
    // The 0 is the default for a core with nothing saved; the unknown core in the first test gets
    // its default of 4 back the same way.
    static int Core(const std::string& name) {
        return VN_ProgressionSystem_ProgressionManager::GetProgressionForCore(name, 0);
    }
    static void Win() { VN_Events_Progression_ProgressionEvent::Send(); }
};

TEST_F(ProgressionTest, FreshInstallStartsAtZeroEverywhere) {
    UseFunnel(test_support::FunnelJson({"Core1"}));
    EXPECT_EQ(Manager()->MainProgression(), 0);
    EXPECT_EQ(Core("Core1"), 0);
    EXPECT_EQ(VN_ProgressionSystem_ProgressionManager::GetProgressionForCore("Unknown", 4), 4);
}

TEST_F(ProgressionTest, TwoStepsOfTheSameCoreAdvanceItAtEveryWin) {
    UseFunnel(test_support::FunnelJson({"Core1", "Core1"}));
    Manager();
    for (int i = 0; i < 3; ++i) {
        Win();
    }
    // Both steps name Core1, so 3 wins count 3 for the core as well as for the main progression.
    EXPECT_EQ(Manager()->MainProgression(), 3);
    EXPECT_EQ(Core("Core1"), 3);
}

TEST_F(ProgressionTest, WinsAdvanceTheCoreOfEachStepAndWrapAround) {
    UseFunnel(test_support::FunnelJson({"Core1", "Core2"}));
    Manager();
    Win();
    Win();
    EXPECT_EQ(Core("Core1"), 1);
    EXPECT_EQ(Core("Core2"), 1);
    EXPECT_EQ(Manager()->MainProgression(), 2);
    // The steps start over: the next win plays step 0 again, Core1 at its level 1.
    Win();
    EXPECT_EQ(Core("Core1"), 2);
    EXPECT_EQ(Core("Core2"), 1);
}

TEST_F(ProgressionTest, MainProgressionSurvivesARestart) {
    UseFunnel(test_support::FunnelJson({"Core1"}));
    Manager()->SetMainProgression(6);
    Restart();
    EXPECT_EQ(Manager()->MainProgression(), 6);
    ProgressionStatusEventArgs status;
    // The event works as a query: the level index is written into the arguments passed in, so it
    // is read from status after Send.
    VN_Events_Progression_ProgressionStatusEvent::Send(status);
    EXPECT_EQ(status.levelIndex, 6);
}

TEST_F(ProgressionTest, AWinAfterClearingUsesTheProgressionStillInMemory) {
    UseFunnel(test_support::FunnelJson({"Core1"}));
    Manager()->SetMainProgression(4);
    Manager()->ClearProgressions();
    EXPECT_EQ(Core("Core1"), 0);
    // Clearing resets what is saved, but the manager still holds 4. The win therefore saves 4 + 1
    // = 5 as main progression, while Core1 starts over from 0 and reaches 1.
    Win();
    auto saved = VN_DataControl_UserDataController::ReadData<
        Core::VN_ProgressionSystem_MainProgressionSaveData>("");
    EXPECT_EQ(saved.mainProgression, 5);
    EXPECT_EQ(Core("Core1"), 1);
}

TEST_F(ProgressionTest, AVipSkipAdvancesOnlyTheVipCore) {
    UseFunnel(test_support::FunnelJson({"Core1"}));
    Manager()->SetMainProgression(5);
    Core::VN_ProgressionSystem_RequestedCore::Set("VipCore");
    Manager()->MakeProgressionForCore(Core::VN_ProgressionSystem_RequestedCore::Name());
    EXPECT_EQ(Core("VipCore"), 1);
    // VipCore is the requested core, so the current core's progression is its 1 and not the 0 of
    // Core1.
    EXPECT_EQ(VN_ProgressionSystem_ProgressionManager::CurrentCoreProgression(), 1);
    EXPECT_EQ(Manager()->MainProgression(), 5);
    EXPECT_EQ(Core("Core1"), 0);
}

TEST_F(ProgressionTest, NegativeSavedProgressionsReadAsZero) {
    Core::VN_ProgressionSystem_MainProgressionSaveData main;
    main.mainProgression = -5;
    // The negative values are saved before the manager is first asked for, so that it meets them
    // when it loads.
    VN_DataControl_UserDataController::SaveData(main, "");
    VN_ProgressionSystem_ProgressionManager::SaveProgressionForCore("Core1", -2);
    UseFunnel(test_support::FunnelJson({"Core1", "Core2"}));
    // Opened before the first reads, because the errors are written when the negative values are
    // met: two values, two errors.
    engine::log::Capture log;
    EXPECT_EQ(Manager()->MainProgression(), 0);
    EXPECT_EQ(Core("Core1"), 0);
    EXPECT_EQ(log.Count(engine::log::Level::Error), 2);
    EXPECT_TRUE(log.Contains("Core.VN_ProgressionSystem_MainProgressionSaveData"));
    // The win counts on from the corrected 0, so Core1 reaches 1; counting from the saved -2 would
    // give -1.
    Win();
    EXPECT_EQ(Core("Core1"), 1);
}

TEST_F(ProgressionTest, TheLevelPlayedIsTheVipStartValueOnlyWhileAVipLevelPlays) {
    UseFunnel(test_support::FunnelJson({"Core1"}));
    VN_ProgressionSystem_ProgressionManager::SaveProgressionForCore("Core1", 4);
    VN_ProgressionSystem_ProgressionManager::SaveProgressionForCore("VipCore", 2);
    // Keeps the VIP core's progression of this moment, 2, as the level being played. It has to run
    // before the save of 3 below.
    VN_ProgressionSystem_ProgressionHelper::SetVipCoreProgression();
    // The VIP level is accepted: its core moves on, the level played stays the one chosen.
    VN_ProgressionSystem_ProgressionManager::SaveProgressionForCore("VipCore", 3);
    VN_VipLevels_VipLevelDataProvider::set_IsVipLevelPlaying(true);
    EXPECT_EQ(VN_ProgressionSystem_ProgressionHelper::CurrentCoreProgression(), 2);
    EXPECT_EQ(VN_ProgressionSystem_ProgressionHelper::VipCoreProgression(), 3);
    // With the flag off the kept VIP value no longer counts, and the current progression is
    // Core1's own 4 again.
    VN_VipLevels_VipLevelDataProvider::set_IsVipLevelPlaying(false);
    EXPECT_EQ(VN_ProgressionSystem_ProgressionHelper::CurrentCoreProgression(), 4);
}

}  // namespace
