/*
 * Decides which upgrade buttons can be clicked. A coin update refreshes _money and judges all four
 * buttons again, while a word through the ListenTo callbacks stores a permission and judges only
 * the add or the merge button. Speed and income depend on money alone; add and merge need the
 * money and the permission, which is false until the first word arrives.
 */
#include "economy/upgrade_buttons_controller.h"

#include "economy/coin_manager.h"
#include "economy/money_math.h"
#include "foundation/events/coin_events.h"

namespace Morvane {

using Core::Events::VN_Events_Coin_UpdateCoinCountersEvent;

namespace {

// A word for the controller, dropped once it is gone or while it is disabled (as a removed
// listener would not hear it).
std::function<void(bool)> WordFor(engine::Ref<UpgradeButtonsController> controller,
                                  void (UpgradeButtonsController::*handler)(bool)) {
    // A word that comes while the controller is disabled is not stored, so _canAdd and _canMerge
    // keep their last values until the next one.
    return [controller, handler](bool enable) {
        UpgradeButtonsController* target = controller.get();
        if (target && target->isActiveAndEnabled()) {
            (target->*handler)(enable);
        }
    };
}

}  // namespace

void UpgradeButtonsController::ListenTo(std::function<void(bool)>& enableDisableAdd,
                                        std::function<void(bool)>& enableDisableMerge) {
    // Assignment replaces any callback the slot held before.
    enableDisableAdd = WordFor(this, &UpgradeButtonsController::EnableDisableAddButton);
    enableDisableMerge = WordFor(this, &UpgradeButtonsController::EnableDisableMergeButton);
}

std::int32_t UpgradeButtonsController::ReadMoney() {
    Core::VN_Coinsystem_CoinManager* coins = Core::VN_Coinsystem_CoinManager::Instance();
    // Coins still in the cache count as money: a total of 90 with 15 cached makes a price of 100
    // payable here.
    return Core::Money::Add(coins->TotalCoins(), coins->coinsInCache);
}

void UpgradeButtonsController::OnEnable() {
    VN_EventSystem_EventListener::OnEnable();
    // The money check loops over this array, whose references are empty until this point.
    _SpeedAndIncomeButtons = {speedButton, incomeButton};
    // Read now so that a word on adding or merging is judged by real money even before the first
    // coin update.
    _money = ReadMoney();
}

void UpgradeButtonsController::Start() {
    // Judged once with the money at hand, so the buttons do not all look affordable until the
    // first coin arrives.
    CheckMoneyAndEnableDisableButtons(_money);
}

void UpgradeButtonsController::SubscribeEvents() {
    VN_Events_Coin_UpdateCoinCountersEvent::Subscribe(this,
                                                      &UpgradeButtonsController::OnMoneyChanged);
}

void UpgradeButtonsController::UnsubscribeEvents() {
    VN_Events_Coin_UpdateCoinCountersEvent::Unsubscribe(this,
                                                        &UpgradeButtonsController::OnMoneyChanged);
}

void UpgradeButtonsController::OnMoneyChanged() {
    _money = ReadMoney();
    CheckMoneyAndEnableDisableButtons(_money);
}

// The parameter decides speed and income, but add and merge are judged by _money, so callers store
// the same amount there first.
void UpgradeButtonsController::CheckMoneyAndEnableDisableButtons(std::int32_t money) {
    for (const engine::Ref<UpgradeButton>& button : _SpeedAndIncomeButtons) {
        if (UpgradeButton* b = button.get()) {
            // Having exactly the price is enough.
            EnableDisableButton(b, money >= b->UpgradeCost());
        }
    }
    TryEnableDisableButton(addButton.get(), _canAdd);
    TryEnableDisableButton(mergeButton.get(), _canMerge);
}

void UpgradeButtonsController::TryEnableDisableButton(UpgradeButton* button, bool enable) {
    if (button) {
        // With permission but 80 coins against a price of 100, the button goes off.
        EnableDisableButton(button, enable && _money >= button->UpgradeCost());
    }
}

void UpgradeButtonsController::EnableDisableButton(UpgradeButton* upgradeButton, bool enable) {
    if (engine::Button* control = upgradeButton ? upgradeButton->button.get() : nullptr) {
        control->set_interactable(enable);
    }
}

void UpgradeButtonsController::EnableDisableAddButton(bool enable) {
    // Stored as well as applied, because the next coin update judges the button again from this
    // flag.
    _canAdd = enable;
    TryEnableDisableButton(addButton.get(), enable);
}

void UpgradeButtonsController::EnableDisableMergeButton(bool enable) {
    _canMerge = enable;
    TryEnableDisableButton(mergeButton.get(), enable);
}

}  // namespace Morvane
