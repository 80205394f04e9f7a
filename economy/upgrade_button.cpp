/*
 * Sells one upgrade. A click runs TryPurchase, which checks the maximum, then the money, then
 * spends and upgrades, and reports the outcome to PurchaseAttempted whichever way it went. The
 * purchase does not write the labels itself; they are refreshed through the two listeners that
 * OnEnable binds to the upgrade's data.
 */
#include "economy/upgrade_button.h"

#include <string>

#include "economy/coin_manager.h"
#include "economy/morvane_data.h"
#include "economy/not_enough_text_controller.h"
#include "foundation/saves/save_group.h"

namespace Morvane {

const char* NameOf(PurchaseOutcome outcome) {
    switch (outcome) {
        case PurchaseOutcome::Bought:
            return "bought";
        case PurchaseOutcome::Refused:
            return "refused";
        case PurchaseOutcome::Maxed:
            return "maxed";
    }
    return "unknown";
}

std::int32_t UpgradeButton::UpgradeCost() const {
    // Without data the price is 0, but TryPurchase leaves before it could charge that.
    return upgradableData ? upgradableData->IntUpgradeCost() : 0;
}

void UpgradeButton::OnEnable() {
    VN_EventSystem_EventListener::OnEnable();
    // Fetched first, because both listeners below are bound to this pointer.
    upgradableData = MorvaneDataSo::GetUpgradeDataByType(type);
    if (engine::Button* control = button.get()) {
        // However often the button is enabled, one click is one purchase.
        control->onClick.RemoveAllListeners();
        control->onClick.AddListener(this, &UpgradeButton::TryUpgrade);
    }
    _costShown.Listen(upgradableData, this, &UpgradeButton::UpdateCost);
    _levelShown.Listen(upgradableData, this, &UpgradeButton::UpdateLevel);
}

void UpgradeButton::OnDisable() {
    VN_EventSystem_EventListener::OnDisable();
    if (engine::Button* control = button.get()) {
        // This clears every handler of the control, including those added elsewhere, so other code
        // should listen to PurchaseAttempted instead.
        control->onClick.RemoveAllListeners();
    }
    _costShown.Stop();
    _levelShown.Stop();
}

void UpgradeButton::Start() {
    // The listeners only answer later changes, so the labels are written once here.
    UpdateCost();
    UpdateLevel();
}

void UpgradeButton::UpdateCost() {
    if (engine::RichText* text = costText.get(); text && upgradableData) {
        text->set_text(upgradableData->UpgradeCostText());
    }
}

void UpgradeButton::UpdateLevel() {
    if (engine::RichText* text = levelText.get(); text && upgradableData) {
        text->set_text("LEVEL " + std::to_string(upgradableData->UpgradeLevel()));
    }
}

void UpgradeButton::TryUpgrade() {
    TryPurchase();
}

PurchaseOutcome UpgradeButton::TryPurchase() {
    // A button without data also counts as maxed, and is reported with cost 0 and level 0.
    if (!upgradableData || upgradableData->UpgradeMaxed()) {
        Report(PurchaseOutcome::Maxed, 0);
        return PurchaseOutcome::Maxed;
    }
    // Read before buying, because Upgrade raises the count and with it the price; the report must
    // carry the price that was asked.
    std::int32_t amount = UpgradeCost();
    PurchaseOutcome outcome = Buy(amount);
    Report(outcome, amount);
    return outcome;
}

PurchaseOutcome UpgradeButton::Buy(std::int32_t amount) {
    Core::VN_Coinsystem_CoinManager* coins = Core::VN_Coinsystem_CoinManager::Instance();
    if (!coins->HasCoins(amount)) {
        NotEnoughTextController::NotEnoughAction.Invoke();
        return PurchaseOutcome::Refused;
    }
    {
        // The money and the level reach the disk together, or neither does.
        Core::SaveGroup together;
        coins->ReduceCoins(amount, true);  // spent, saved, and the counters refreshed once
        upgradableData->Upgrade();
    }
    return PurchaseOutcome::Bought;
}

void UpgradeButton::Report(PurchaseOutcome outcome, std::int32_t cost) {
    // Read after the attempt, so buying at level 3 reports 4 while a refusal still reports 3.
    std::int32_t level = upgradableData ? upgradableData->UpgradeLevel() : 0;
    PurchaseAttempted.Invoke(PurchaseAttempt{type, outcome, cost, level});
}

}  // namespace Morvane
