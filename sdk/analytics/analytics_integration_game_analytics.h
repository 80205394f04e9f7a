#pragma once
// Reports to the game-analytics service: progression "Level <n>" Start and Complete, and the
// time to complete as the design event "TimeToComplete:<level>" in seconds. Level ups and
// every other design event send nothing. Constructing it initialises the service.

#include "platform/sdk/game_analytics_sdk.h"
#include "sdk/analytics/analytics_base_integration.h"

namespace BaseProject::SDK {

class VN_Analytics_Integration_GameAnalytics final : public VN_Analytics_BaseIntegration {
  public:
    explicit VN_Analytics_Integration_GameAnalytics(engine::GameAnalyticsSdk& sdk);

    void StartLevel(int CurrentLevel) override;
    void EndLevel(int CurrentLevel) override;
    void LevelUp(int) override {}
    void SetDesignEvent(DesignEventType type, const std::string& name, float value) override;

  private:
    engine::GameAnalyticsSdk& _sdk;  // the engine's service; outlives the manager
};

}  // namespace BaseProject::SDK
