#pragma once
// Advertisement requests to the ads manager. Callbacks take no arguments; the optional ones
// of the rewarded request may be empty.

#include <functional>
#include <string>

#include "foundation/events/typed_event.h"

namespace Core::Events::AdEvents {

MORVANE_TYPED_EVENT(VN_Events_Ads_ImpressionEvent, "Core.Events.AdEvents",
                    void(std::string logName, int currentLevel));
MORVANE_TYPED_EVENT(VN_Events_Ads_LoadAndSetBanner, "Core.Events.AdEvents", void(bool bannerOn));
MORVANE_TYPED_EVENT(VN_Events_Ads_LoadAndShowInterstitial, "Core.Events.AdEvents",
                    void(std::string adsName, std::function<void()> doWhenFinish));
MORVANE_TYPED_EVENT(VN_Events_Ads_ShowAndLoadRewardedVideoEvent, "Core.Events.AdEvents",
                    void(std::function<void()> isSuccess, std::string location, int levelNumber,
                         std::function<void()> beforeAdStart, std::function<void()> isFailed));

}  // namespace Core::Events::AdEvents
