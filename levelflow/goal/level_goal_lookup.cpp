#include "levelflow/goal/level_goal_lookup.h"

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
    if (core.empty()) {
        core = std::string(::Core::CoreNames::kCore1);
    }
    auto table = ::Core::VN_DataControl_GameDataController::Instance()->GetCoreSceneData(core);
    if (!table) {
        return 0;
    }
    const int progression =
        vip ? VN_ProgressionSystem_ProgressionHelper::VipCoreProgressionOnLevelStart()
            : VN_ProgressionSystem_ProgressionManager::GetProgressionForCore(core, 0);
    return ::Core::VN_Utility_CollectionHelper::GetModularItem(table->coreProgressions(),
                                                               progression)
        .coinGoal;
}

std::string CurrentLevelLabel() {
    if (VN_VipLevels_VipLevelDataProvider::IsVipLevelPlaying()) {
        return "VIP LEVEL";
    }
    return "LEVEL " +
           std::to_string(VN_ProgressionSystem_ProgressionManager::Instance()->MainProgression() +
                          1);
}

}  // namespace Morvane::LevelGoal
