#pragma once
// The two persistent mission counters, regular and VIP. The regular counter is the level
// number every analytics report and every ad request carries. The record is read from its
// save file at the first use in a run (and again by ReadData), so a reader that comes before
// the level's state host still sees the saved counters.

#include <cstdint>
#include <string>

#include "foundation/saves/records/analytics_data.h"

namespace BaseProject::SDK {

class VN_Analytics_AnalyticsDataSaver {
  public:
    VN_Analytics_AnalyticsDataSaver() = delete;

    // The loaded record of the running game.
    static VN_Analytics_AnalyticsData& AnalyticsData();
    // The VIP level type being played; kept until another VIP level starts.
    inline static std::string VipOptionalLevelName;

    // Reads the record (a fresh one, both counters 0 and ended, when none is saved).
    static void ReadData();
    static void SaveData();
    static void Init() { ReadData(); }
    // The counter of the mode being played: VIP while the VIP-level flag is set.
    static VN_Analytics_MissionData& CurrentMission();
    // Advances the current mode's counter if its last mission ended, then saves.
    static void OnLevelStarted();
    // Marks the current mode's mission ended, then saves.
    static void OnLevelCompleted();

  private:
    inline static VN_Analytics_AnalyticsData _data;
    inline static std::uint64_t _readForEngine = 0;  // the engine whose save was read
};

}  // namespace BaseProject::SDK
