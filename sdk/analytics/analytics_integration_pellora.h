#pragma once
// Reports to the publisher's service: mission started (with the mission number), mission
// complete and level up, each with a parameter map, and the VIP, mini-level and skip design
// events as custom events to the publisher's app analytics. Design values are rounded to
// the nearest integer, halves to the even one. After each call the map goes to the debug
// trace. Constructing it runs the publisher's set-up.

#include <string>
#include <string_view>

#include "platform/sdk/publisher_sdk.h"
#include "sdk/analytics/analytics_base_integration.h"

namespace BaseProject::SDK {

class VN_Analytics_Integration_Pellora final : public VN_Analytics_BaseIntegration {
  public:
    explicit VN_Analytics_Integration_Pellora(engine::PublisherSdk& sdk);

    void StartLevel(int CurrentLevel) override;
    void EndLevel(int CurrentLevel) override;
    void LevelUp(int nextLevelIndex) override;
    void SetDesignEvent(DesignEventType type, const std::string& name, float value) override;

    // The parameter maps, keys in the order the service expects.
    static engine::SdkParameters GetData();
    static engine::SdkParameters GetVipLevelsData(const std::string& name, std::int32_t level);
    static engine::SdkParameters GetMiniLevelData(const std::string& missionName,
                                                  std::int32_t miniMissionID);
    static engine::SdkParameters GetVipMiniLevelData(const std::string& missionName,
                                                     std::int32_t miniMissionID);
    static engine::SdkParameters GetSkipSecondEyeData();
    // "VN:Sdk:Analytics:PA: <label> :: key : value key : value ..." to the debug trace.
    static void PrintEventData(std::string_view eventName, const engine::SdkParameters& parameters);
    static std::string EventDataText(std::string_view eventName,
                                     const engine::SdkParameters& parameters);

    // The value rounded to the nearest integer, halves to the even one; held to the 32-bit
    // range (a value beyond it, or not a number, would otherwise be undefined).
    static std::int32_t RoundToInt(float value);

  private:
    void SendCustom(const std::string& eventName, const engine::SdkParameters& parameters);

    engine::PublisherSdk& _sdk;  // the engine's service; outlives the manager
};

}  // namespace BaseProject::SDK
