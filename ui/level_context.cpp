#include "ui/level_context.h"

#include "foundation/saves/records/analytics_data.h"
#include "foundation/saves/user_data_controller.h"

namespace Core::UISystem {

int RegularMissionCounter() {
    return VN_DataControl_UserDataController::ReadData<
               BaseProject::SDK::VN_Analytics_AnalyticsData>("")
        .regularMission.missionID;
}

}  // namespace Core::UISystem
