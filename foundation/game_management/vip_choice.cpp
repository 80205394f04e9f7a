/*
 * Works through the level data provider and the progression helper. The playing flag is dropped
 * before the provider is asked, so a false return leaves no flag behind from an earlier VIP level.
 */
#include "foundation/game_management/vip_choice.h"

#include "foundation/progression/progression_helper.h"
#include "levelflow/vip/vip_level_data_provider.h"

namespace Core::GameVipChoice {

bool BeginVipLevelIfDue() {
    using BaseProject::VipLevels::VN_VipLevels_VipLevelDataProvider;
    VN_VipLevels_VipLevelDataProvider::set_IsVipLevelPlaying(false);
    if (!VN_VipLevels_VipLevelDataProvider::Instance()->HasVipLevel()) {
        return false;
    }
    VN_VipLevels_VipLevelDataProvider::set_IsVipLevelPlaying(true);
    BaseProject::ProgressionSystem::VN_ProgressionSystem_ProgressionHelper::SetVipCoreProgression();
    return true;
}

}  // namespace Core::GameVipChoice
