/*
 * Holds the mission counters in one static record that is loaded on demand and written back after
 * each level start and end. The accessors return references into that record, so a change made
 * through them lasts only once SaveData runs.
 */
#include "sdk/analytics/analytics_data_saver.h"

#include "foundation/saves/user_data_controller.h"
#include "levelflow/vip/vip_level_data_provider.h"
#include "platform/engine.h"

namespace BaseProject::SDK {

VN_Analytics_AnalyticsData& VN_Analytics_AnalyticsDataSaver::AnalyticsData() {
    // Comparing the engine's serial makes a new engine in the same process read the save again
    // instead of inheriting the previous one's counters.
    if (_readForEngine != engine::Engine::Current().serial()) {
        ReadData();
    }
    return _data;
}

void VN_Analytics_AnalyticsDataSaver::ReadData() {
    _data = ::Core::VN_DataControl_UserDataController::ReadData<VN_Analytics_AnalyticsData>("");
    _readForEngine = engine::Engine::Current().serial();
}

// Going through AnalyticsData() loads the record first if needed, so an early save does not
// replace the stored counters with defaults.
void VN_Analytics_AnalyticsDataSaver::SaveData() {
    ::Core::VN_DataControl_UserDataController::SaveData(AnalyticsData(), "");
}

VN_Analytics_MissionData& VN_Analytics_AnalyticsDataSaver::CurrentMission() {
    return AnalyticsData().GetData(
        VipLevels::VN_VipLevels_VipLevelDataProvider::IsVipLevelPlaying());
}

void VN_Analytics_AnalyticsDataSaver::OnLevelStarted() {
    CurrentMission().OnMissionStarted();
    SaveData();
}

void VN_Analytics_AnalyticsDataSaver::OnLevelCompleted() {
    CurrentMission().OnMissionComplete();
    SaveData();
}

}  // namespace BaseProject::SDK
