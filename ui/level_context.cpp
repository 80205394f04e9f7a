#include "ui/level_context.h"

#include "foundation/progression/progression_helper.h"
#include "foundation/saves/records/analytics_data.h"
#include "foundation/saves/user_data_controller.h"
#include "levelflow/days/days_data_manager.h"
#include "levelflow/vip/vip_level_data_provider.h"

namespace Core::UISystem {

int CurrentDayNumber() {
    using BaseProject::DaySystem::VN_DaySystem_DaysDataManager;
    using BaseProject::ProgressionSystem::VN_ProgressionSystem_ProgressionHelper;
    return VN_DaySystem_DaysDataManager::Instance()->GetDay(
        VN_ProgressionSystem_ProgressionHelper::CurrentCoreProgression());
}

bool IsVipLevelPlaying() {
    return BaseProject::VipLevels::VN_VipLevels_VipLevelDataProvider::IsVipLevelPlaying();
}

int RegularMissionCounter() {
    return VN_DataControl_UserDataController::ReadData<
               BaseProject::SDK::VN_Analytics_AnalyticsData>("")
        .regularMission.missionID;
}

}  // namespace Core::UISystem
