/*
 * Decides whether a VIP level is due by setting the funnel's schedule against the record of played
 * levels. The record is held in memory, read at set-up and on enabling, and written at each
 * addition. _unsaved links the writes: it is raised before a save and lowered after it, so
 * OnDisable knows whether one is still owed. The playing flag is separate and lives with the
 * engine, so it can be read without an instance of the provider.
 */
#include "levelflow/vip/vip_level_data_provider.h"

#include "foundation/progression/progression_manager.h"
#include "foundation/saves/user_data_controller.h"
#include "platform/engine.h"
#include "sdk/abtest/level_funnel_manager.h"

namespace BaseProject::VipLevels {

namespace {

// A subsystem instead of a static variable, so the flag goes with its engine and starts out false.
struct VipPlayingFlag {
    explicit VipPlayingFlag(engine::Engine&) {}
    bool playing = false;
};

VipPlayingFlag& Flag() {
    return engine::Engine::Current().Subsystem<VipPlayingFlag>();
}

}  // namespace

bool VN_VipLevels_VipLevelDataProvider::IsVipLevelPlaying() {
    return Flag().playing;
}

void VN_VipLevels_VipLevelDataProvider::set_IsVipLevelPlaying(bool value) {
    Flag().playing = value;
}

bool VN_VipLevels_VipLevelDataProvider::HasVipLevel() {
    return HasVipLevel(
        ::Core::VN_ProgressionSystem_ProgressionManager::Instance()->MainProgression());
}

// With 3 scheduled, this is true at progression 3 until 3 is added to the played record, and false
// from then on. The schedule itself is never altered.
bool VN_VipLevels_VipLevelDataProvider::HasVipLevel(int progression) {
    const auto& schedule =
        *ABTest::VN_ABTest_LevelFunnelManager::GetCurrentLevelFunnel().vipLevelPlayTimeDataHolder;
    return schedule.HasVipLevel(progression) && !_playedVipLevelsData.HasLevelPlayed(progression);
}

void VN_VipLevels_VipLevelDataProvider::AddPlayedVipLevel(int level) {
    _playedVipLevelsData.AddPlayedLevel(level);
    // Raised before the save, so that it stays up if the save is left by an exception.
    _unsaved = true;
    SaveVipLevelsData();
}

// Replaces the record in memory, so a change not yet written is lost; OnDisable writes such a
// change first.
void VN_VipLevels_VipLevelDataProvider::ReadVipLevelsData() {
    _playedVipLevelsData =
        ::Core::VN_DataControl_UserDataController::ReadData<VN_VipLevels_PlayedVipLevelsData>("");
    _unsaved = false;
}

void VN_VipLevels_VipLevelDataProvider::SaveVipLevelsData() {
    ::Core::VN_DataControl_UserDataController::SaveData(_playedVipLevelsData, "");
    _unsaved = false;
}

void VN_VipLevels_VipLevelDataProvider::SetUpInstance() {
    dontDestroyOnLoad = true;
    ReadVipLevelsData();
}

void VN_VipLevels_VipLevelDataProvider::OnEnable() {
    ReadVipLevelsData();
}

void VN_VipLevels_VipLevelDataProvider::OnDisable() {
    // Every change is saved as it is made; a disable (a core change, the run's end) rewrites
    // the file only if one could not be.
    if (_unsaved) {
        SaveVipLevelsData();
    }
}

}  // namespace BaseProject::VipLevels
