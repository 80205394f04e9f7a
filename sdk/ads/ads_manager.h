#pragma once
// Every advertisement request goes through here. Screens and buttons send the four ad events
// (rewarded video, rewarded impression, interstitial, banner); the manager hands each to its
// active integration, the first of `integrations` (a dummy one when none is authored). It
// also owns the process-wide "a rewarded ad is ready" flag and the callbacks that the
// rewarded-ad buttons watch.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/events/event_listener.h"
#include "foundation/singleton.h"
#include "platform/callback_list.h"
#include "sdk/ads/ads_base_integration.h"

namespace BaseProject::SDK::Ads {

using Integrations::AdCallback;
using Integrations::VN_Ads_BaseIntegration;

class VN_Ads_Manager : public ::Core::VN_Patterns_SingletonMono<VN_Ads_Manager>,
                       public ::Core::VN_EventSystem_IEventSubscriber {
  public:
    static constexpr std::string_view kFullTypeName = "BaseProject.SDK.Ads.VN_Ads_Manager";

    // Whether a rewarded ad can be shown now; read by every rewarded-ad button.
    inline static bool IsRewardedAdsReady = false;
    // Raised with the new readiness whenever the active integration reports a change.
    inline static engine::CallbackList<bool> OnRewardedAdsReady;

    // Authored; set-up adds a dummy integration when it is empty. Only the first is used.
    std::vector<std::unique_ptr<VN_Ads_BaseIntegration>> integrations;

    // The four event handlers, forwarding to the active integration.
    void LoadAndShowRewardVideo(AdCallback isSuccess, std::string location, int levelNumber,
                                AdCallback beforeAdStart, AdCallback isFailed);
    void ImpressionEvent(std::string logName, int levelNumber);
    void LoadAndShowInterstitial(std::string adsName, AdCallback doWhenFinish);
    void LoadAndSetBanner(bool bannerOn);

    // The handler on the active integration's readiness: sets the flag, then tells the buttons.
    void RewardedAdsReady(bool isReady);

    void DecideActiveIntegration();
    // Copies the integration's readiness into the flag (raising nothing) and listens to it.
    void ActivateIntegration(VN_Ads_BaseIntegration* integration);
    void DeactivateIntegration(VN_Ads_BaseIntegration* integration);
    VN_Ads_BaseIntegration* activeIntegration() const { return _activeIntegration; }

    // Debug aids nothing in the game calls.
    void SetHasAds() { IsRewardedAdsReady = true; }
    void SendReadyEvent(bool isReady);

    void SetUpInstance() override;
    void OnEnable() override;
    void OnDisable() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

  private:
    VN_Ads_BaseIntegration* _activeIntegration = nullptr;  // owned by integrations
};

}  // namespace BaseProject::SDK::Ads
