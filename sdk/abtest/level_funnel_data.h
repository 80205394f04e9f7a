#pragma once
// One level funnel: every authored table that decides the level content a player sees (scenes,
// VIP schedule, unlocks, days). Several funnels may be authored side by side; the A/B test
// control picks one per player. Read-only once read; the tables are shared, not copied.

#include <memory>

#include "foundation/scene_tables/scene_tables.h"
#include "levelflow/days/days_data.h"
#include "levelflow/unlocks/unlock_tables.h"
#include "levelflow/vip/vip_level_data.h"
#include "platform/resources.h"

namespace BaseProject::ABTest {

class VN_ABTest_LevelFunnelData {
  public:
    std::shared_ptr<const ::Core::VN_SceneManagement_MainScenesData> mainScenesData;
    std::shared_ptr<const ::Core::VN_SceneManagement_CoreSceneDataRelations> coreSceneDataRelations;
    std::shared_ptr<const ::Core::VN_SceneManagement_CoreScenesData> core1Data;
    std::shared_ptr<const ::Core::VN_SceneManagement_CoreScenesData> vipData;
    std::shared_ptr<const VipLevels::VN_VipLevels_VipLevelDataHolder> vipLevelPlayTimeDataHolder;
    std::shared_ptr<const UnlockScreenSystem::VN_UnlockScreenSystem_UnlockItemsDataHolder>
        unlockItemsDataHolder;
    std::shared_ptr<const UnlockScreenSystem::VN_UnlockScreenSystem_UnlocksWithoutLoadingData>
        unlocksWithoutLoadingData;
    std::shared_ptr<const DaySystem::VN_DaySystem_DaysData> daysData;
};

// Every member is required. A relation's "coreScenesData" is a core table in place or the name
// of the funnel's own member holding one ("core1Data", "vipData"). Refused with the asset and
// key named: a main step, an additional core or a relation naming a core with no relation;
// a core whose environment or UI list is empty where the main table's is empty too; and every
// empty or zero-sized table the members' own readers refuse.
void ReadAsset(const engine::AssetReader& reader, VN_ABTest_LevelFunnelData& out);

}  // namespace BaseProject::ABTest
