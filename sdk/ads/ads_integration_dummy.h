#pragma once
// The game's only advertising integration: a rewarded ad is always ready and always pays at
// once, an interstitial finishes at once, banners are ignored. Every callback runs on the
// caller's stack, inside the click that asked for the ad.

#include "sdk/ads/ads_base_integration.h"

namespace BaseProject::SDK::Ads::Integrations {

class VN_Ads_Integration_Dummy final : public VN_Ads_BaseIntegration {
  public:
    void LoadAndShowRewardVideo(AdCallback isSuccess, std::string location, int levelNumber,
                                AdCallback beforeAdStart, AdCallback isFailed) override;
    void RewardedImpression(std::string, int) override {}
    void LoadAndShowInterstitial(std::string adsName, AdCallback doWhenFinish) override;
    void LoadAndSetBanner(bool) override {}
    bool IsInitialized() override { return true; }
    bool IsRewardedAdsReady() const override { return true; }
};

}  // namespace BaseProject::SDK::Ads::Integrations
