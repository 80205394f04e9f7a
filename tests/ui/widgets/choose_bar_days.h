#pragma once
// Plays a level of a given day, or a VIP level, as the level start leaves the day manager and
// the VIP flag, for the choose-bar tests.

#include "foundation/progression/core_names.h"
#include "foundation/progression/progression_manager.h"
#include "levelflow/days/days_data_manager.h"
#include "levelflow/vip/vip_level_data_provider.h"

namespace widget_test {

// The first level of the day, in the game's own days.
inline void SetDay(int day) {
    auto* days = BaseProject::DaySystem::VN_DaySystem_DaysDataManager::Instance();
    int level = 0;
    for (days->Init(level); days->dayIndex < day; days->Init(level)) {
        ++level;
    }
    Core::VN_ProgressionSystem_ProgressionManager::SaveProgressionForCore(Core::CoreNames::kCore1,
                                                                          level);
    BaseProject::DaySystem::VN_DaySystem_DaysDataManager::Instance()->Init(level);
}
inline void SetVipLevelPlaying(bool vip) {
    BaseProject::VipLevels::VN_VipLevels_VipLevelDataProvider::set_IsVipLevelPlaying(vip);
}

}  // namespace widget_test
