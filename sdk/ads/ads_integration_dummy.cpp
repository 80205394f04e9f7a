/*
 * Answers ad requests at once without showing an ad. A rewarded request runs beforeAdStart and
 * then isSuccess, and isFailed is never called; the callbacks finish before the request returns.
 */
#include "sdk/ads/ads_integration_dummy.h"

namespace BaseProject::SDK::Ads::Integrations {

void VN_Ads_Integration_Dummy::LoadAndShowRewardVideo(AdCallback isSuccess, std::string, int,
                                                      AdCallback beforeAdStart, AdCallback) {
    // Calling an empty std::function throws std::bad_function_call, so each callback is tested
    // first.
    if (beforeAdStart) {
        beforeAdStart();
    }
    if (isSuccess) {
        isSuccess();
    }
}

void VN_Ads_Integration_Dummy::LoadAndShowInterstitial(std::string, AdCallback doWhenFinish) {
    if (doWhenFinish) {
        doWhenFinish();
    }
}

}  // namespace BaseProject::SDK::Ads::Integrations
