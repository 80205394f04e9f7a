#pragma once
// Told by a button whose reward may come without an ad (an item already unlocked): such a
// button answers false and stays usable whatever the ad readiness.

namespace Core::UISystem {

class VN_UI_IShowAdsButton {
  public:
    virtual ~VN_UI_IShowAdsButton() = default;
    virtual bool CanBehaveRewardedAdsButton() = 0;
};

}  // namespace Core::UISystem
