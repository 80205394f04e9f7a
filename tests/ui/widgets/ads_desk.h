#pragma once
// Stands in the ads manager's place on the bus: records the requests, grants or refuses a
// rewarded ad at once, and holds an interstitial's end until the test finishes it.

#include <functional>
#include <string>
#include <vector>

#include "foundation/events/ad_events.h"
#include "platform/component.h"

namespace widget_test {

class AdsDesk : public engine::Component {
  public:
    using Impression = ::Core::Events::AdEvents::VN_Events_Ads_ImpressionEvent;
    using Rewarded = ::Core::Events::AdEvents::VN_Events_Ads_ShowAndLoadRewardedVideoEvent;
    using Interstitial = ::Core::Events::AdEvents::VN_Events_Ads_LoadAndShowInterstitial;

    bool grant = true;
    std::vector<std::string> impressions, rewarded, interstitials;
    // The level numbers the impressions and rewarded requests carried.
    std::vector<int> levels;
    std::function<void()> interstitialEnd;

    void OnEnable() override {
        Impression::Subscribe(this, &AdsDesk::OnImpression);
        Rewarded::Subscribe(this, &AdsDesk::OnRewarded);
        Interstitial::Subscribe(this, &AdsDesk::OnInterstitial);
    }
    void OnDisable() override {
        Impression::Unsubscribe(this, &AdsDesk::OnImpression);
        Rewarded::Unsubscribe(this, &AdsDesk::OnRewarded);
        Interstitial::Unsubscribe(this, &AdsDesk::OnInterstitial);
    }
    // Ends the interstitial shown last.
    void FinishInterstitial() {
        std::function<void()> end = std::move(interstitialEnd);
        interstitialEnd = nullptr;
        if (end) {
            end();
        }
    }

  private:
    void OnImpression(std::string location, int level) {
        impressions.push_back(location);
        levels.push_back(level);
    }
    void OnRewarded(std::function<void()> success, std::string location, int level,
                    std::function<void()> before, std::function<void()> failed) {
        rewarded.push_back(location);
        levels.push_back(level);
        if (before) {
            before();
        }
        if (grant && success) {
            success();
        } else if (!grant && failed) {
            failed();
        }
    }
    void OnInterstitial(std::string location, std::function<void()> end) {
        interstitials.push_back(location);
        interstitialEnd = std::move(end);
    }
};

}  // namespace widget_test
