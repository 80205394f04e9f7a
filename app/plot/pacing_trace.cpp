#include "app/plot/pacing_trace.h"

#include "economy/coin_manager.h"
#include "foundation/progression/progression_manager.h"
#include "levelflow/days/days_data_manager.h"
#include "levelflow/vip/vip_level_data_provider.h"

namespace app {

void PacingTrace::Sample(float time, std::int64_t earned) {
    using Progression = Core::VN_ProgressionSystem_ProgressionManager;
    using Days = BaseProject::DaySystem::VN_DaySystem_DaysDataManager;
    PacingSample sample;
    sample.time = time;
    sample.earned = earned;
    if (!Core::VN_Coinsystem_CoinManager::IsNull()) {
        sample.money =
            static_cast<std::int32_t>(Core::VN_Coinsystem_CoinManager::Instance()->Balance());
    }
    if (!Progression::IsNull()) {
        sample.level = Progression::Instance()->MainProgression();
    }
    // The day is placed at each level start; read, never computed here, so that sampling
    // leaves the game as it was.
    // While a VIP level plays, the day stays the regular level's: the days data is placed for
    // the VIP core's progression then.
    const bool vip = BaseProject::VipLevels::VN_VipLevels_VipLevelDataProvider::IsVipLevelPlaying();
    if (vip && !samples.empty()) {
        sample.day = samples.back().day;
    } else if (!Days::IsNull() && Days::Instance()->isSet) {
        sample.day = Days::Instance()->dayIndex;
    }
    samples.push_back(sample);
}

void PacingTrace::Hear(const Purchase& purchase) {
    if (purchase.bought()) {
        purchases.push_back(purchase);
    }
}

}  // namespace app
