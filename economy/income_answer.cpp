/*
 * Listens for Income upgrades and tells the coin UI to enlarge the next coins.
 */
#include "economy/income_answer.h"

#include "economy/upgrade_type.h"

namespace Game::Morvane {

void IncomeAnswer::SubscribeEvents() {
    _income.Listen(::Morvane::UpgradeType::Income, this, &IncomeAnswer::Answer);
}

void IncomeAnswer::UnsubscribeEvents() {
    _income.Stop();
}

void IncomeAnswer::Answer() {
    // With no UI referenced, the purchase passes without the effect.
    if (Core::VN_Coinsystem_CoinCollectUi* ui = collect.get()) {
        ui->GrowNextCoins();
    }
}

}  // namespace Game::Morvane
