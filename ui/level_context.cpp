/*
 * Plain reads of the level's state, fetched from their owners on each call with nothing kept here.
 * The day number is worked out by the days manager from the current core progression, while the
 * other two values are passed on as they are.
 */
#include "ui/level_context.h"

#include "foundation/progression/progression_helper.h"
#include "levelflow/days/days_data_manager.h"
#include "levelflow/vip/vip_level_data_provider.h"
#include "sdk/analytics/analytics_data_saver.h"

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
    return BaseProject::SDK::VN_Analytics_AnalyticsDataSaver::AnalyticsData()
        .regularMission.missionID;
}

}  // namespace Core::UISystem
