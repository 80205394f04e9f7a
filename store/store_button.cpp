/*
 * Draws a line's next offer and carries a tap through to the purchase. ShowOffer stores the offer,
 * chooses coins or an ad and fills in the visuals; OnClick later acts on that stored choice. The
 * coin path pays at once, while the ad path waits for OnAdReward; both then run MakeUpgrade and
 * Report. Until ShowOffer has run, the payment kind is None and a tap buys nothing.
 */
#include "store/store_button.h"

#include "economy/coin_manager.h"
#include "economy/money_text.h"
#include "foundation/events/ad_events.h"
#include "foundation/saves/save_group.h"
#include "sdk/analytics/analytics_data_saver.h"
#include "store/rv_button_ads_ready_for_store.h"
#include "ui/click_sound.h"

namespace BaseProject::StoreSystem {

namespace {

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const engine::Ref<engine::GameObject>& object : objects) {
        if (engine::GameObject* shown = object.get()) {
            shown->SetActive(active);
        }
    }
}

}  // namespace

void AdsAndCoinItems::Set(PurchaseButtonType purchaseButtonType) const {
    SetAllActive(adsItems, purchaseButtonType == PurchaseButtonType::Ads);
    SetAllActive(coinItems, purchaseButtonType == PurchaseButtonType::Coin);
}

int StoreButton::sdkLevel() {
    return SDK::VN_Analytics_AnalyticsDataSaver::AnalyticsData().regularMission.missionID;
}

void StoreButton::OnEnable() {
    VN_UISystem_UIElement::OnEnable();
    // Every listed control leads to the same OnClick. OnDisable removes these listeners again, so
    // enabling the button a second time does not make one tap count twice.
    for (const engine::Ref<engine::Button>& control : buttons) {
        if (engine::Button* button = control.get()) {
            button->onClick.AddListener(this, &StoreButton::OnClick);
        }
    }
}

void StoreButton::OnDisable() {
    VN_UISystem_UIElement::OnDisable();
    for (const engine::Ref<engine::Button>& control : buttons) {
        if (engine::Button* button = control.get()) {
            button->onClick.RemoveListener(this, &StoreButton::OnClick);
        }
    }
}

bool StoreButton::IsFull() const {
    // With a TotalUpgrade of 5, levels 0 to 4 still have an item to sell and 5 is full. A line
    // with nothing to sell, 0 of 0, is full from the start.
    return _upgradeItemMetadata.CurrentLevel >= _upgradeItemMetadata.TotalUpgrade;
}

void StoreButton::ShowOffer(const VN_StoreSystem_UpgradeItemMetadata& offered) {
    _upgradeItemMetadata = offered;
    purchaseButtonType = ::Core::VN_Coinsystem_CoinManager::Instance()->HasCoins(offered.coin)
                             ? PurchaseButtonType::Coin
                             : PurchaseButtonType::Ads;
    // Comes after the offer and purchaseButtonType are stored, because UpdateButton reads both;
    // earlier, it would judge the button by the previous offer.
    if (auto* ads = gameObject()->GetComponent<RvButtonAdsReadyForStore>()) {
        ads->UpdateButton();
    }
    if (engine::Text* level = upgradeLevelText.get()) {
        // CurrentLevel counts from 0 and the label from 1, so level 0 reads "LEVEL 1".
        level->set_text("LEVEL " + std::to_string(offered.CurrentLevel + 1));
    }
    adsAndCoinItems.Set(purchaseButtonType);
    // Calling an empty std::function throws, so without iconForName the picture is left as it is.
    if (engine::Image* picture = purchaseShowImage.get(); picture && iconForName) {
        picture->set_sprite(iconForName(offered.icon));
    }
    if (engine::Text* price = coinText.get()) {
        // The game's one money text ("$950", "$12.5k"), so a price reads as on every other button.
        price->set_text(::Core::Money::PlainText(offered.coin));
    }
    // Comes last so that "FULL" replaces the price and the coin or ad decorations set above are
    // hidden again. A full line sends no ad impression.
    if (IsFull()) {
        ShowFull();
    } else if (purchaseButtonType == PurchaseButtonType::Ads) {
        ::Core::Events::AdEvents::VN_Events_Ads_ImpressionEvent::Send(AdLocation, sdkLevel());
    }
}

void StoreButton::ShowFull() {
    if (engine::Text* price = coinText.get()) {
        price->set_text("FULL");
    }
    for (const engine::Ref<engine::Button>& control : buttons) {
        if (engine::Button* button = control.get()) {
            button->set_interactable(false);
        }
    }
    adsAndCoinItems.Set(PurchaseButtonType::None);
    SetAllActive(itemsToDeactivateOnFull, false);
    SetAllActive(itemsToActivateOnFull, true);
}

void StoreButton::ButtonSound() {
    ::Core::UISystem::PlayClickSound();
}

void StoreButton::OnClick() {
    ButtonSound();
    // ShowFull hides the decorations but leaves purchaseButtonType at Coin or Ads, so this check
    // is what keeps a full line from being bought again.
    if (IsFull()) {
        return;
    }
    switch (purchaseButtonType) {
        case PurchaseButtonType::Coin:
            ButtonClickedWithCoin();
            break;
        case PurchaseButtonType::Ads:
            ButtonClickedWithAd();
            break;
        case PurchaseButtonType::None:
            break;
    }
}

void StoreButton::ButtonClickedWithCoin() {
    // Copied first, because the upgrade's callbacks can make StoreButtonSetter show the next
    // offer, which overwrites the metadata before Report needs the price paid.
    const std::int32_t price = _upgradeItemMetadata.coin;
    {
        // The money and the line's level reach the disk together, or neither does.
        ::Core::SaveGroup together;
        // The money is checked again at the tap, since it may have changed after the offer was
        // drawn. On failure nothing is spent, upgraded or reported.
        if (!MakePurchaseIfHasMoney(price)) {
            return;
        }
        MakeUpgrade();
    }
    // The spend above has refreshed the counters once already.
    Report(PurchaseButtonType::Coin, price);
}

bool StoreButton::MakePurchaseIfHasMoney(std::int32_t coin) {
    auto* coins = ::Core::VN_Coinsystem_CoinManager::Instance();
    if (!coins->HasCoins(coin)) {
        return false;
    }
    coins->ReduceCoins(coin, true);
    return true;
}

// Only asks for the ad; the line moves up when the reward callback runs. The callback captures
// this button, which therefore has to exist until then.
void StoreButton::ButtonClickedWithAd() {
    ::Core::Events::AdEvents::VN_Events_Ads_ShowAndLoadRewardedVideoEvent::Send(
        [this] { OnAdReward(); }, AdLocation, sdkLevel(), nullptr, nullptr);
}

void StoreButton::OnAdReward() {
    MakeUpgrade();
    Report(PurchaseButtonType::Ads, 0);
}

void StoreButton::MakeUpgrade() {
    // The upgrade comes before the callback, so a listener that redraws the offer reads the new
    // level.
    VN_StoreSystem_StoreUpgradeManager::Instance()->Upgrade(_storeUpgradeType);
    OnUpgradeInput.Invoke();
}

void StoreButton::Report(PurchaseButtonType paidWith, std::int32_t price) {
    // Asked of the manager rather than taken from the stored offer, so the result does not depend
    // on whether a listener has already redrawn this button.
    int level = VN_StoreSystem_StoreUpgradeManager::Instance()->GetUpgradeLevel(_storeUpgradeType);
    Purchased.Invoke(StorePurchase{_storeUpgradeType, paidWith, price, level});
}

}  // namespace BaseProject::StoreSystem
