#include "economy/income_answer.h"

#include "economy/morvane_data.h"
#include "economy/upgrade_type.h"

namespace Game::Morvane {

void IncomeAnswer::SubscribeEvents() {
    if (auto* income = ::MorvaneDataSo::GetUpgradeDataByType(::Morvane::UpgradeType::Income)) {
        income->OnUpgrade.AddListener(this, &IncomeAnswer::Answer);
    }
}

void IncomeAnswer::UnsubscribeEvents() {
    if (auto* income = ::MorvaneDataSo::GetUpgradeDataByType(::Morvane::UpgradeType::Income)) {
        income->OnUpgrade.RemoveListener(this, &IncomeAnswer::Answer);
    }
}

void IncomeAnswer::Answer() {
    if (Core::VN_Coinsystem_CoinCollectUi* ui = collect.get()) {
        ui->GrowNextCoins();
    }
}

}  // namespace Game::Morvane
