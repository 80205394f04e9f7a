/*
 * Links the rewarded-ad buttons and screens to one ad integration, in both directions. Requests
 * arrive as events and are forwarded through _activeIntegration, which is used without a null
 * check, so SetUpInstance has to run before the first event. Readiness travels back from the
 * integration's callback list to RewardedAdsReady, then into the static flag, then out to the
 * static list that buttons listen to.
 */
#include "sdk/ads/ads_manager.h"

#include "foundation/events/ad_events.h"
#include "platform/debug.h"
#include "sdk/ads/ads_integration_dummy.h"

namespace BaseProject::SDK::Ads {

using namespace ::Core::Events::AdEvents;

// The fallback must be in the list before the choice is made: DecideActiveIntegration leaves the
// pointer null on an empty list, and ActivateIntegration dereferences it.
void VN_Ads_Manager::SetUpInstance() {
    if (integrations.empty()) {
        integrations.push_back(std::make_unique<Integrations::VN_Ads_Integration_Dummy>());
    }
    DecideActiveIntegration();
    ActivateIntegration(_activeIntegration);
}

void VN_Ads_Manager::OnEnable() {
    // A duplicate of the singleton stays unsubscribed; otherwise one request would reach two
    // managers and be served twice.
    if (!IsDuplicate()) {
        SubscribeEvents();
    }
}

void VN_Ads_Manager::OnDisable() {
    // There is no duplicate check here, so Unsubscribe must accept a handler that was never added.
    UnsubscribeEvents();
}

void VN_Ads_Manager::SubscribeEvents() {
    VN_Events_Ads_ShowAndLoadRewardedVideoEvent::Subscribe(this,
                                                           &VN_Ads_Manager::LoadAndShowRewardVideo);
    VN_Events_Ads_ImpressionEvent::Subscribe(this, &VN_Ads_Manager::ImpressionEvent);
    VN_Events_Ads_LoadAndShowInterstitial::Subscribe(this,
                                                     &VN_Ads_Manager::LoadAndShowInterstitial);
    VN_Events_Ads_LoadAndSetBanner::Subscribe(this, &VN_Ads_Manager::LoadAndSetBanner);
}

void VN_Ads_Manager::UnsubscribeEvents() {
    // Mirrors SubscribeEvents pair by pair. An event added there needs its line here too, or a
    // disabled manager would go on receiving it.
    VN_Events_Ads_ShowAndLoadRewardedVideoEvent::Unsubscribe(
        this, &VN_Ads_Manager::LoadAndShowRewardVideo);
    VN_Events_Ads_ImpressionEvent::Unsubscribe(this, &VN_Ads_Manager::ImpressionEvent);
    VN_Events_Ads_LoadAndShowInterstitial::Unsubscribe(this,
                                                       &VN_Ads_Manager::LoadAndShowInterstitial);
    VN_Events_Ads_LoadAndSetBanner::Unsubscribe(this, &VN_Ads_Manager::LoadAndSetBanner);
}

void VN_Ads_Manager::LoadAndShowRewardVideo(AdCallback isSuccess, std::string location,
                                            int levelNumber, AdCallback beforeAdStart,
                                            AdCallback isFailed) {
    _activeIntegration->LoadAndShowRewardVideo(std::move(isSuccess), std::move(location),
                                               levelNumber, std::move(beforeAdStart),
                                               std::move(isFailed));
}

void VN_Ads_Manager::ImpressionEvent(std::string logName, int levelNumber) {
    _activeIntegration->RewardedImpression(std::move(logName), levelNumber);
}

void VN_Ads_Manager::LoadAndShowInterstitial(std::string adsName, AdCallback doWhenFinish) {
    // The log text reads adsName before the next statement moves it away, so these two lines
    // cannot be swapped.
    DebugHelper::Log("green", "VN:Sdk:Ads:Showing interstitial " + adsName);
    _activeIntegration->LoadAndShowInterstitial(std::move(adsName), std::move(doWhenFinish));
}

void VN_Ads_Manager::LoadAndSetBanner(bool bannerOn) {
    DebugHelper::Log("green",
                     std::string("VN:Sdk:Ads:Showing banner ") + (bannerOn ? "True" : "False"));
    _activeIntegration->LoadAndSetBanner(bannerOn);
}

void VN_Ads_Manager::RewardedAdsReady(bool isReady) {
    // The flag is written before the callbacks run, because VN_UI_RvButtonAdsReady ignores the
    // argument it is given and reads the flag instead.
    IsRewardedAdsReady = isReady;
    OnRewardedAdsReady.Invoke(isReady);
}

void VN_Ads_Manager::DecideActiveIntegration() {
    if (!integrations.empty()) {
        // This is a borrowed pointer: it survives growth of the vector but not removal of the
        // front entry.
        _activeIntegration = integrations.front().get();
    }
}

void VN_Ads_Manager::ActivateIntegration(VN_Ads_BaseIntegration* integration) {
    // The listener below hears only later changes. Without this copy the flag would stay false for
    // an integration that is ready from the start, as the dummy is.
    IsRewardedAdsReady = integration->IsRewardedAdsReady();
    integration->OnRewardedAdsReady.AddListener(this, &VN_Ads_Manager::RewardedAdsReady);
}

void VN_Ads_Manager::DeactivateIntegration(VN_Ads_BaseIntegration* integration) {
    integration->OnRewardedAdsReady.RemoveListener(this, &VN_Ads_Manager::RewardedAdsReady);
}

void VN_Ads_Manager::SendReadyEvent(bool isReady) {
    IsRewardedAdsReady = isReady;
    // Raising the integration's own list sends the value along the real path: RewardedAdsReady
    // sets the flag again and then calls the buttons' list.
    _activeIntegration->OnRewardedAdsReady.Invoke(isReady);
}

}  // namespace BaseProject::SDK::Ads
