#pragma once
// The analytics mission counters: one for regular levels, one for VIP levels.

#include "foundation/saves/records/save_data.h"

namespace BaseProject::SDK {

class VN_Analytics_MissionData : public ::Core::SerializableClass<VN_Analytics_MissionData> {
  public:
    static constexpr std::string_view kFullTypeName = "BaseProject.SDK.VN_Analytics_MissionData";
    std::int32_t missionID = 0;
    bool isMissionEnded = true;

    // A new mission starts only once the last one ended: a level left by quitting is played
    // again under the same number.
    void OnMissionStarted() {
        if (isMissionEnded) {
            isMissionEnded = false;
            ++missionID;
        }
    }
    void OnMissionComplete() { isMissionEnded = true; }

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v) {
        v.Field("missionID", self.missionID);
        v.Field("isMissionEnded", self.isMissionEnded);
    }
    bool operator==(const VN_Analytics_MissionData&) const = default;
};

class VN_Analytics_AnalyticsData : public ::Core::SaveRecord<VN_Analytics_AnalyticsData> {
  public:
    static constexpr std::string_view kFullTypeName = "BaseProject.SDK.VN_Analytics_AnalyticsData";
    VN_Analytics_MissionData regularMission;
    VN_Analytics_MissionData vipMission;

    // The counter of the mode being played.
    VN_Analytics_MissionData& GetData(bool isVipLevelPlaying) {
        return isVipLevelPlaying ? vipMission : regularMission;
    }

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v) {
        v.Field("regularMission", self.regularMission);
        v.Field("vipMission", self.vipMission);
    }
    bool operator==(const VN_Analytics_AnalyticsData&) const = default;
};

}  // namespace BaseProject::SDK
