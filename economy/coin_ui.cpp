/*
 * Points the counter at the banked coins, which it gets by sending a request event whose arguments
 * come back filled in. A hand-over sends the add event; the resulting counters update then sets
 * the target again from the bank.
 */
#include "economy/coin_ui.h"

#include "foundation/events/coin_events.h"

namespace Core {

using namespace Core::Events;

std::int32_t VN_Coinsystem_CoinUI::RequestedCoins() {
    RequestCoinEventArgs args;
    VN_Events_Coin_RequestCoinEvent::Send(args);
    return args.numberOfCoins;
}

void VN_Coinsystem_CoinUI::UpdateCoins(std::int32_t value) {
    speedCalculator.targetValue += static_cast<float>(value);
    // Saving has to be on, because a request answers with banked coins only and pending ones would
    // not show.
    VN_Events_Coin_AddCoinEvent::Send(value, true);
}

void VN_Coinsystem_CoinUI::UpdateCoins() {
    speedCalculator.targetValue = static_cast<float>(RequestedCoins());
}

void VN_Coinsystem_CoinUI::OnInitCounter() {
    speedCalculator.targetValue = static_cast<float>(RequestedCoins());
    VN_CoinSystem_TextCounter::OnInitCounter();
}

void VN_Coinsystem_CoinUI::SubscribeEvents() {
    VN_Events_Coin_UpdateCoinEvent::Subscribe(this, &VN_Coinsystem_CoinUI::OnUpdateCoinEvent);
    VN_Events_Coin_UpdateCoinCountersEvent::Subscribe(
        this, &VN_Coinsystem_CoinUI::OnUpdateCoinCountersEvent);
}

void VN_Coinsystem_CoinUI::UnsubscribeEvents() {
    VN_Events_Coin_UpdateCoinEvent::Unsubscribe(this, &VN_Coinsystem_CoinUI::OnUpdateCoinEvent);
    VN_Events_Coin_UpdateCoinCountersEvent::Unsubscribe(
        this, &VN_Coinsystem_CoinUI::OnUpdateCoinCountersEvent);
}

}  // namespace Core
