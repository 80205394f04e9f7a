/*
 * Answers three questions about the level being played: its coin goal, its label and the key that
 * tells it from other levels. Each has a VIP branch with its own progression number. For the goal,
 * the core's name picks a table and the progression picks the place in it, which CoinGoalAt reads
 * directly or calculates beyond the table's end.
 */
#include "levelflow/goal/level_goal_lookup.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "foundation/data_control/game_data_controller.h"
#include "foundation/progression/core_names.h"
#include "foundation/progression/progression_helper.h"
#include "foundation/progression/progression_manager.h"
#include "foundation/progression/requested_core.h"
#include "foundation/utility.h"
#include "levelflow/vip/vip_level_data_provider.h"

namespace Morvane::LevelGoal {

using ::BaseProject::ProgressionSystem::VN_ProgressionSystem_ProgressionHelper;
using ::BaseProject::VipLevels::VN_VipLevels_VipLevelDataProvider;
using ::Core::VN_ProgressionSystem_ProgressionManager;

int CurrentLevelCoinGoal() {
    const bool vip = VN_VipLevels_VipLevelDataProvider::IsVipLevelPlaying();
    std::string core = vip ? std::string(::Core::CoreNames::kVipCore)
                           : ::Core::VN_ProgressionSystem_RequestedCore::Name();
    // With no core requested, the goal comes from the first core's table.
    if (core.empty()) {
        core = std::string(::Core::CoreNames::kCore1);
    }
    auto table = ::Core::VN_DataControl_GameDataController::Instance()->GetCoreSceneData(core);
    // A goal of 0 means that the goal control never asks for a win.
    if (!table) {
        return 0;
    }
    // CurrentLevelKey uses the same VIP number, so the goal and the carried coins belong to the
    // same level.
    const int progression =
        vip ? VN_ProgressionSystem_ProgressionHelper::VipCoreProgressionOnLevelStart()
            : VN_ProgressionSystem_ProgressionManager::GetProgressionForCore(core, 0);
    return CoinGoalAt(*table, progression);
}

int CoinGoalAt(const ::Core::VN_SceneManagement_CoreScenesDataContainer& table, int progression) {
    const auto& levels = table.coreProgressions();
    const int count = static_cast<int>(levels.size());
    std::optional<double> growth = table.coinGoalGrowthAfterTable();
    // Without a growth factor the table repeats: with 10 entries, progression 12 reads index 2.
    if (progression < count || !growth) {
        return ::Core::VN_Utility_CollectionHelper::GetModularItem(levels, progression).coinGoal;
    }
    // The first level past the table already grows once. With 10 entries, a last goal of 200 and a
    // growth of 1.1, progression 10 gives 220 and progression 11 gives 242.
    const double goal =
        levels.back().coinGoal * std::pow(*growth, static_cast<double>(progression - count + 1));
    // Capped while still a double, because converting a value beyond the int range is undefined.
    return static_cast<int>(std::min(std::round(goal), double{std::numeric_limits<int>::max()}));
}

std::string CurrentLevelLabel() {
    if (VN_VipLevels_VipLevelDataProvider::IsVipLevelPlaying()) {
        return "VIP LEVEL";
    }
    // Progression counts from 0, so the first level reads "LEVEL 1".
    return "LEVEL " +
           std::to_string(VN_ProgressionSystem_ProgressionManager::Instance()->MainProgression() +
                          1);
}

std::string CurrentLevelKey() {
    if (VN_VipLevels_VipLevelDataProvider::IsVipLevelPlaying()) {
        // The VIP label is the same for each VIP level, so the key adds the number, as in "VIP 3";
        // otherwise coins earned in one would carry into another.
        return "VIP " +
               std::to_string(
                   VN_ProgressionSystem_ProgressionHelper::VipCoreProgressionOnLevelStart());
    }
    return CurrentLevelLabel();
}

}  // namespace Morvane::LevelGoal
