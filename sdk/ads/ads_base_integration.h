#pragma once
// The base of an advertising integration: a plain object the ads manager holds and forwards
// every request to. Whatever network sits behind it, callers rely on this contract: a
// rewarded request runs beforeAdStart (when given) before the ad, isSuccess when the reward
// is earned and isFailed (when given) when none results; an interstitial request always ends
// in doWhenFinish, also when no interstitial could be shown. An integration raises
// OnRewardedAdsReady whenever its readiness changes.

#include <functional>
#include <string>

#include "platform/callback_list.h"

namespace BaseProject::SDK::Ads::Integrations {

using AdCallback = std::function<void()>;

class VN_Ads_BaseIntegration {
  public:
    virtual ~VN_Ads_BaseIntegration() = default;

    engine::CallbackList<bool> OnRewardedAdsReady;

    virtual void LoadAndShowRewardVideo(AdCallback isSuccess, std::string location, int levelNumber,
                                        AdCallback beforeAdStart, AdCallback isFailed) = 0;
    virtual void RewardedImpression(std::string location, int levelNumber) = 0;
    virtual void LoadAndShowInterstitial(std::string adsName, AdCallback doWhenFinish) = 0;
    virtual void LoadAndSetBanner(bool value) = 0;
    virtual bool IsInitialized() = 0;
    virtual bool IsRewardedAdsReady() const = 0;
};

}  // namespace BaseProject::SDK::Ads::Integrations
