#pragma once
// Hands every level start, level end, level up and design event to each analytics
// integration in turn: the game-analytics one first, then the publisher's. The events come
// from the level states by direct calls and from anywhere on the bus. Also the small
// services the options and end screens ask for: rate-us levels, the rate-us action and the
// publisher's privacy-policy and terms-of-use pages.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/events/design_event_type.h"
#include "foundation/events/event_listener.h"
#include "foundation/singleton.h"
#include "sdk/analytics/analytics_base_integration.h"

namespace BaseProject::SDK {

class VN_Analytics_Manager : public ::Core::VN_Patterns_SingletonMono<VN_Analytics_Manager>,
                             public ::Core::VN_EventSystem_IEventSubscriber {
  public:
    static constexpr std::string_view kFullTypeName = "BaseProject.SDK.VN_Analytics_Manager";
    using DesignEventType = BaseProject::SDK::DesignEventType;

    // Called in order; set-up appends the two integrations.
    std::vector<std::unique_ptr<VN_Analytics_BaseIntegration>> integration;
    // Game time of the last level start, and whether its end is still to be timed.
    float timeStamp = 0;
    bool setTimeStamp = false;
    std::vector<int> levelsOfRateUs{2};

    void StartLevel(int CurrentLevel);
    // Reports the time since the last start first, once per start.
    void EndLevel(int CurrentLevel);
    void LevelUp(int nextLevelIndex);
    void SetDesignEvent(DesignEventType type, std::string name, float value);

    bool HasRateUs(int level) const;
    bool RateUs();
    bool ShouldShowPtivacySettings() const { return false; }
    void PrivacySettingsButtonClick() {}
    // Open the publisher's pages in the browser (addresses set when the game is built).
    void PrivacyPolicyButtonClick();
    void TermsOfUseButtonClick();

    // Subscribes once (not again when re-enabled) and makes the two integrations, which set
    // up their services.
    void SetUpInstance() override;
    void OnDisable() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
};

}  // namespace BaseProject::SDK
