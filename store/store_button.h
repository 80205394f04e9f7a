#pragma once
// Sells the next item of one store line in a room's bar: "LEVEL n" and the price, paid with
// coins when the player has them, else for a rewarded ad; "FULL" and no reaction once the line
// is complete. A coin purchase spends the money and saves the line's level as one save group.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/callback_list.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "store/store_upgrade_manager.h"
#include "ui/ui_element.h"

namespace BaseProject::StoreSystem {

enum class PurchaseButtonType { Coin = 0, Ads = 1, None = 2 };

// The decorations of a coin purchase and of an ad purchase; None hides both.
struct AdsAndCoinItems {
    std::vector<engine::Ref<engine::GameObject>> adsItems;
    std::vector<engine::Ref<engine::GameObject>> coinItems;
    void Set(PurchaseButtonType purchaseButtonType) const;
};

// What came of a tap on a store button, for tools that play as a player does.
struct StorePurchase {
    const VN_StoreSystem_StoreUpgradeType* line = nullptr;
    PurchaseButtonType paidWith = PurchaseButtonType::None;
    std::int32_t price = 0;
    int level = -1;  // the line's level after the purchase
};

class StoreButton : public ::Core::UISystem::VN_UISystem_UIElement {
  public:
    static constexpr const char* AdLocation = "StoreUpgrade";
    // Told every purchase made through any store button.
    inline static engine::CallbackList<const StorePurchase&> Purchased;

    engine::Ref<engine::Text> upgradeLevelText;
    PurchaseButtonType purchaseButtonType = PurchaseButtonType::None;
    std::vector<engine::Ref<engine::Button>> buttons;
    engine::Ref<engine::Image> purchaseShowImage;
    AdsAndCoinItems adsAndCoinItems;
    std::vector<engine::Ref<engine::GameObject>> itemsToDeactivateOnFull;
    std::vector<engine::Ref<engine::GameObject>> itemsToActivateOnFull;
    engine::CallbackList<> OnUpgradeInput;
    engine::Ref<engine::Text> coinText;
    // Draws a store icon by name; the scene's builder gives it.
    std::function<std::shared_ptr<const engine::Sprite>(const std::string&)> iconForName;

    const VN_StoreSystem_StoreUpgradeType* storeUpgradeType() const { return _storeUpgradeType; }
    void set_storeUpgradeType(const VN_StoreSystem_StoreUpgradeType* value) {
        _storeUpgradeType = value;
    }
    const VN_StoreSystem_UpgradeItemMetadata& upgradeItemMetadata() const {
        return _upgradeItemMetadata;
    }

    // Reads the offered item for a line of item kind T and shows it.
    template <class T>
    void SetUpButton() {
        ShowOffer(VN_StoreSystem_StoreUpgradeManager::Instance()->GetNextUpgradeMetadata<T>(
            _storeUpgradeType));
    }
    void ShowOffer(const VN_StoreSystem_UpgradeItemMetadata& offered);

    virtual void OnClick();
    virtual void ButtonClickedWithAd();
    virtual void ButtonClickedWithCoin();
    void OnAdReward();
    // Spends the price when the money reaches it.
    bool MakePurchaseIfHasMoney(std::int32_t coin);
    void MakeUpgrade();
    bool IsFull() const;
    void ButtonSound();
    // The regular mission counter, the level ads are reported under.
    static int sdkLevel();

    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowFull();
    void Report(PurchaseButtonType paidWith, std::int32_t price);

    const VN_StoreSystem_StoreUpgradeType* _storeUpgradeType = nullptr;
    VN_StoreSystem_UpgradeItemMetadata _upgradeItemMetadata;
};

}  // namespace BaseProject::StoreSystem
