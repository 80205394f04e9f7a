// Ten levels played headless through the screens' buttons, two VIP levels among them, with the
// saves read back after each: what a player's phone would hold at every level's end.
#include <gtest/gtest.h>

#include <array>

#include "app/simulation/simulation.h"
#include "economy/coin_manager.h"
#include "foundation/progression/progression_manager.h"
#include "foundation/saves/records/analytics_data.h"
#include "foundation/saves/records/coin_save_data.h"
#include "foundation/saves/records/played_vip_levels_data.h"
#include "foundation/saves/records/progression_save_data.h"
#include "foundation/saves/user_data_controller.h"
#include "levelflow/states/game_state_manager.h"
#include "levelflow/states/start_states.h"
#include "levelflow/vip/vip_level_data_provider.h"
#include "platform/engine.h"
#include "support/temp_folder.h"
#include "ui/widgets/level_tap_to_start_button.h"

namespace {

using Core::VN_DataControl_UserDataController;
using Core::VN_ProgressionSystem_ProgressionManager;

struct Saved {
    int main = 0, core1 = 0, vipCore = 0;
    std::int32_t coins = 0, savedCoins = 0;
    std::vector<int> playedVip;
    int regularMissions = 0, vipMissions = 0;
};

Saved ReadSaves() {
    Saved s;
    s.main = VN_DataControl_UserDataController::ReadData<
                 Core::VN_ProgressionSystem_MainProgressionSaveData>("")
                 .mainProgression;
    s.core1 = VN_ProgressionSystem_ProgressionManager::GetProgressionForCore("Core1", 0);
    s.vipCore = VN_ProgressionSystem_ProgressionManager::GetProgressionForCore("VipCore", 0);
    s.coins = Core::VN_Coinsystem_CoinManager::Instance()->TotalCoins();
    s.savedCoins = VN_DataControl_UserDataController::ReadData<Core::VN_Coinsystem_CoinSaveData>("")
                       .coinAmount;
    s.playedVip = VN_DataControl_UserDataController::ReadData<
                      BaseProject::VipLevels::VN_VipLevels_PlayedVipLevelsData>("")
                      .playedVipLevels;
    auto analytics =
        VN_DataControl_UserDataController::ReadData<BaseProject::SDK::VN_Analytics_AnalyticsData>(
            "");
    s.regularMissions = analytics.regularMission.missionID;
    s.vipMissions = analytics.vipMission.missionID;
    return s;
}

constexpr std::array<int, 2> kVipAt{3, 7};

// A level's start screen is up and waits for its tap.
bool OnAStartScreen() {
    using namespace Morvane::GameProcessManagement;
    return !GameStateManager::IsNull() &&
           dynamic_cast<GameStartState*>(GameStateManager::Instance()->CurrentBehaviour());
}

// Greedy play at 3 taps a second for up to an hour on a fresh folder, started on the first
// level's start screen.
app::SimulationOptions GreedyHour(const test_support::TempFolder& folder, app::VipChoice vip) {
    app::SimulationOptions options;
    options.seconds = 3600;
    options.tapsPerSecond = 3;
    options.buy = app::BuyPolicy::Greedy;
    options.dataDir = folder.path();
    options.vipChoice = vip;
    return options;
}

bool HasLevelScreens(app::Simulation& simulation) {
    return simulation.game()
               .FindObjectOfType<BaseProject::UI::VN_UIComponenets_LevelTapToStartButton>() !=
           nullptr;
}

TEST(LevelLoopPlay, TenLevelsThroughTheButtonsWithVipLevelsAndTheSavesAfterEach) {
    test_support::TempFolder folder;
    app::SimulationOptions options = GreedyHour(folder, app::VipChoice::Accept);
    options.endChoice = app::EndChoice::TwoX;
    app::Simulation simulation(options);
    simulation.Start();
    ASSERT_TRUE(HasLevelScreens(simulation));
    int regular = 0;
    int vip = 0;
    constexpr int kMostFrames = 3600 * 60;
    for (int frame = 0; frame < kMostFrames && regular + vip < 10; ++frame) {
        std::size_t won = simulation.levels().levels.size();
        simulation.Advance(1);
        if (simulation.levels().levels.size() == won) {
            continue;
        }
        const app::LevelPlayed& level = simulation.levels().levels.back();
        (level.vip ? vip : regular) += 1;
        // Through the win screen to the next level's start screen, where the saves are final.
        for (int wait = 0; wait < 60 * 30 && !OnAStartScreen(); ++wait) {
            simulation.Advance(1);
        }
        ASSERT_TRUE(OnAStartScreen()) << "no next level after level " << level.number;
        Saved now = ReadSaves();
        SCOPED_TRACE("level " + std::to_string(level.number) + (level.vip ? " (VIP)" : ""));
        EXPECT_EQ(now.main, regular);
        EXPECT_EQ(now.core1, regular);
        EXPECT_EQ(now.vipCore, vip);
        EXPECT_EQ(now.regularMissions, regular);
        EXPECT_EQ(now.vipMissions, vip);
        // The shipped schedule offers VIP levels at main progressions 3 and 7.
        EXPECT_EQ(now.playedVip, std::vector<int>(kVipAt.begin(), kVipAt.begin() + vip));
        // The reward (doubled) was banked and saved with the level's coins: nothing pending,
        // and the file holds what the game holds.
        EXPECT_EQ(Core::VN_Coinsystem_CoinManager::Instance()->coinsInCache, 0);
        EXPECT_EQ(now.savedCoins, now.coins);
        EXPECT_TRUE(level.won);
    }
    EXPECT_EQ(regular, 8);
    EXPECT_EQ(vip, 2);
}

// Skipping the offer plays nothing: the VIP core moves on, the main progression stays, and the
// regular level at that progression follows.
TEST(LevelLoopPlay, ASkippedVipOfferLeavesTheMainProgressionAndMovesTheVipCoreOn) {
    test_support::TempFolder folder;
    app::Simulation simulation(GreedyHour(folder, app::VipChoice::Skip));
    simulation.Start();
    ASSERT_TRUE(HasLevelScreens(simulation));
    for (int frame = 0; frame < 3600 * 60 && simulation.levels().vipLevelsSkipped == 0; ++frame) {
        simulation.Advance(1);
    }
    ASSERT_EQ(simulation.levels().vipLevelsSkipped, 1);
    for (int wait = 0; wait < 60 * 30 && !OnAStartScreen(); ++wait) {
        simulation.Advance(1);
    }
    ASSERT_TRUE(OnAStartScreen());
    EXPECT_FALSE(BaseProject::VipLevels::VN_VipLevels_VipLevelDataProvider::IsVipLevelPlaying());
    Saved now = ReadSaves();
    EXPECT_EQ(now.main, 3);
    EXPECT_EQ(now.core1, 3);
    EXPECT_EQ(now.vipCore, 1);
    EXPECT_EQ(now.playedVip, std::vector<int>{3});
    EXPECT_EQ(now.vipMissions, 0) << "a skipped VIP level is never started";
    EXPECT_EQ(simulation.levels().vipLevelsPlayed, 0);
}

}  // namespace
