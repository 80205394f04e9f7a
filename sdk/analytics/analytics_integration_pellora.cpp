/*
 * Turns level and design events into calls on the publisher's service, each with a parameter map
 * built at the moment of sending. Design events pass through one switch that pairs an event name
 * with a map builder, and SendCustom delivers the result. The mission numbers in the maps come
 * from the analytics data saver rather than from the event, so its counters must be up to date
 * before an event is raised.
 */
#include "sdk/analytics/analytics_integration_pellora.h"

#include <cmath>
#include <limits>

#include "foundation/progression/progression_manager.h"
#include "platform/debug.h"
#include "sdk/analytics/analytics_data_saver.h"

namespace BaseProject::SDK {

namespace {
using Saver = VN_Analytics_AnalyticsDataSaver;

// Reads the regular counter whatever mode is being played, unlike CurrentMission(), which switches
// to the VIP one.
std::int32_t RegularMissionId() {
    return Saver::AnalyticsData().regularMission.missionID;
}
}  // namespace

VN_Analytics_Integration_Pellora::VN_Analytics_Integration_Pellora(engine::PublisherSdk& sdk)
    : _sdk(sdk) {
    // Runs before the manager can hold this object, so no report precedes the publisher's set-up.
    _sdk.SetUp();
}

void VN_Analytics_Integration_Pellora::StartLevel(int CurrentLevel) {
    // A fresh record's counter is 0 until OnLevelStarted advances it, so a 0 here points to a
    // report sent too early. It is logged as an error, and the event still goes out.
    if (CurrentLevel == 0) {
        Debug::LogError("CurrentLevel Can't be 0");
    }
    engine::SdkParameters parameters = GetData();
    _sdk.MissionStarted(CurrentLevel, parameters);
    PrintEventData("missionStarted", parameters);
}

// The level number is unused because MissionComplete is given only the parameter map.
void VN_Analytics_Integration_Pellora::EndLevel(int) {
    engine::SdkParameters parameters = GetData();
    _sdk.MissionComplete(parameters);
    PrintEventData("missionEnd", parameters);
}

void VN_Analytics_Integration_Pellora::LevelUp(int nextLevelIndex) {
    // Level ups carry no parameters; the empty map is there for the service call and the trace.
    engine::SdkParameters parameters;
    _sdk.LevelUp(nextLevelIndex, parameters);
    PrintEventData("levelUp", parameters);
}

void VN_Analytics_Integration_Pellora::SetDesignEvent(DesignEventType type, const std::string& name,
                                                      float value) {
    // For the VIP and mini-level events the float carries a whole-number id, so rounding rather
    // than truncating turns 6.9999 into 7.
    std::int32_t rounded = RoundToInt(value);
    switch (type) {
        case DesignEventType::TimeToComplete:
        case DesignEventType::NumberOfColorThatThePlayerUse:
        case DesignEventType::PaintAccuracy:
            // Nothing goes to the service for these three types; they leave only a trace line.
            PrintEventData("", {});
            return;
        case DesignEventType::VipLevelStarted:
            return SendCustom("optionalMissionStarted", GetVipLevelsData(name, rounded));
        case DesignEventType::VipLevelFailed:
            return SendCustom("optionalLevelFailed", GetVipLevelsData(name, rounded));
        case DesignEventType::VipLevelCompleted:
            return SendCustom("optionalLevelCompleted", GetVipLevelsData(name, rounded));
        case DesignEventType::MiniLevelStarted:
            return SendCustom("miniLevelStarted", GetMiniLevelData(name, rounded));
        case DesignEventType::MiniLevelCompleted:
            return SendCustom("miniLevelCompleted", GetMiniLevelData(name, rounded));
        case DesignEventType::SpecialMiniLevelStarted:
            return SendCustom("specialMiniLevelStarted", GetVipMiniLevelData(name, rounded));
        case DesignEventType::SpecialMiniLevelCompleted:
            return SendCustom("specialMiniLevelCompleted", GetVipMiniLevelData(name, rounded));
        // The name and value of this event are ignored; its map holds just the regular mission
        // number.
        case DesignEventType::SkipSecondEye:
            return SendCustom("SkipSecondEye", GetSkipSecondEyeData());
    }
}

void VN_Analytics_Integration_Pellora::SendCustom(const std::string& eventName,
                                                  const engine::SdkParameters& parameters) {
    _sdk.CustomEvent(engine::PublisherEventTarget::AppAnalytics, eventName, parameters, false,
                     false);
    PrintEventData(eventName, parameters);
}

engine::SdkParameters VN_Analytics_Integration_Pellora::GetData() {
    // Both values are constants, so mission start and mission end send the same map.
    return {{"missionStartedType", "new"}, {"CoinBalance", 0}};
}

engine::SdkParameters VN_Analytics_Integration_Pellora::GetVipLevelsData(const std::string& name,
                                                                         std::int32_t level) {
    // The regular counter ties the VIP level to the player's place in the regular missions; the
    // VIP level's own number goes in optionalLevelID.
    return {{"lastMissionId", RegularMissionId()},
            {"optionalLevelID", level},
            {"optionalLevelName", name},
            {"missionStartedType", "new"}};
}

engine::SdkParameters VN_Analytics_Integration_Pellora::GetMiniLevelData(
    const std::string& missionName, std::int32_t miniMissionID) {
    // The progression manager must exist when a mini-level event is raised, since the instance is
    // used without a check.
    int customer = ::Core::VN_ProgressionSystem_ProgressionManager::Instance()->MainProgression();
    return {{"missionID", RegularMissionId()},
            {"miniMissionName", missionName},
            {"miniMissionID", miniMissionID},
            {"missionStartedType", "new"},
            {"CustomerID", customer + 1}};
}

engine::SdkParameters VN_Analytics_Integration_Pellora::GetVipMiniLevelData(
    const std::string& missionName, std::int32_t miniMissionID) {
    // Here missionID is the VIP counter, not the regular one. The VIP level's name comes from the
    // saver's static field because the event's own name is taken by the mini mission.
    return {{"missionID", Saver::AnalyticsData().vipMission.missionID},
            {"optionalLevelName", Saver::VipOptionalLevelName},
            {"miniMissionID", miniMissionID},
            {"miniMissionName", missionName}};
}

engine::SdkParameters VN_Analytics_Integration_Pellora::GetSkipSecondEyeData() {
    return {{"missionID", RegularMissionId()}};
}

std::string VN_Analytics_Integration_Pellora::EventDataText(
    std::string_view eventName, const engine::SdkParameters& parameters) {
    std::string text = "VN:Sdk:Analytics:PA: " + std::string(eventName) + " :: ";
    for (const auto& [key, value] : parameters) {
        // Each pair ends with a space, the last one included, so the text has a trailing space
        // whenever the map is not empty.
        text += key + " : " + engine::SdkValueText(value) + " ";
    }
    return text;
}

void VN_Analytics_Integration_Pellora::PrintEventData(std::string_view eventName,
                                                      const engine::SdkParameters& parameters) {
    // Checked before the text is built, so no string is assembled while traces are off.
    if (DebugHelper::tracesEnabled) {
        DebugHelper::Log("lightblue", EventDataText(eventName, parameters));
    }
}

std::int32_t VN_Analytics_Integration_Pellora::RoundToInt(float value) {
    // This must come before the clamp: comparisons with NaN are false, so it would pass through,
    // and converting it to an integer is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    double even = std::nearbyint(static_cast<double>(value));  // the default mode: to even
    // The limits are doubles because a float cannot hold 2147483647 and would round it up to
    // 2147483648, outside the range. With these, 3e9 and positive infinity both become 2147483647.
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(even, lo, hi));
}

}  // namespace BaseProject::SDK
