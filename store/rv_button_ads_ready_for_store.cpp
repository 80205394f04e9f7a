/*
 * Puts the store button's state in front of the base class's ad handling: a full line is left
 * alone, an ad offer goes to the base, and anything else is enabled. The decision reads the
 * button's current purchaseButtonType, so that has to be set before UpdateButton is called.
 */
#include "store/rv_button_ads_ready_for_store.h"

#include "platform/game_object.h"
#include "store/store_button.h"

namespace BaseProject::StoreSystem {

StoreButton* RvButtonAdsReadyForStore::Served() {
    StoreButton* button = storeButton.get();
    return button ? button : gameObject()->GetComponent<StoreButton>();
}

bool RvButtonAdsReadyForStore::OffersAnAd() {
    StoreButton* button = Served();
    return button && button->purchaseButtonType == PurchaseButtonType::Ads;
}

void RvButtonAdsReadyForStore::UpdateButton() {
    if (StoreButton* button = Served(); button && button->IsFull()) {
        // A complete line stays disabled whatever the ads do.
        return;
    }
    if (OffersAnAd()) {
        VN_UI_RvButtonAdsReady::UpdateButton();
    } else {
        EnableGraphicsAndButtons();
    }
}

// Ignored for a coin offer, so a call made because ads are not ready cannot grey out a button that
// takes coins.
void RvButtonAdsReadyForStore::DisableGraphicsAndButtons() {
    if (OffersAnAd()) {
        VN_UI_RvButtonAdsReady::DisableGraphicsAndButtons();
    }
}

}  // namespace BaseProject::StoreSystem
