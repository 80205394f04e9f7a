#pragma once
// The rewarded-ad readiness of a store button: greyed and disabled while no ad is ready only
// when the button offers its item for an ad; a coin purchase never waits on ads.

#include "platform/object.h"
#include "sdk/ads/rv_button_ads_ready.h"

namespace BaseProject::StoreSystem {

class StoreButton;

class RvButtonAdsReadyForStore : public ::Core::UISystem::VN_UI_RvButtonAdsReady {
  public:
    engine::Ref<StoreButton> storeButton;

    void UpdateButton() override;
    void DisableGraphicsAndButtons() override;

  private:
    StoreButton* Served();
    bool OffersAnAd();
};

}  // namespace BaseProject::StoreSystem
