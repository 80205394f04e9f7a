/*
 * Keeps the player's coins as a banked part and a pending part, and changes them in answer to the
 * coin events. Adds and spends change the pending part; SaveCoins folds it into the bank and
 * writes the record. A reward can also be written to a second record, which a later bank empties
 * or, if the run ends first, the next start pays in.
 */
#include "economy/coin_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/money_math.h"
#include "foundation/events/coin_events.h"
#include "foundation/saves/records/coin_save_data.h"
#include "foundation/saves/records/pending_reward_save_data.h"
#include "foundation/saves/save_group.h"
#include "foundation/saves/saved_ranges.h"
#include "foundation/saves/user_data_controller.h"
#include "platform/debug.h"

namespace Core {

using namespace Core::Events;

void VN_Coinsystem_CoinManager::SetUpInstance() {
    _totalCoins = ReadCoins();
    coinsInCache = 0;
    // The bank must be read first, since this step saves bank plus reward and would otherwise
    // overwrite the record with the reward alone. Events come last, so none meets an unread
    // balance.
    BankKeptReward();
    dontDestroyOnLoad = true;
    SubscribeEvents();
}

void VN_Coinsystem_CoinManager::SubscribeEvents() {
    VN_Events_Coin_AddCoinEvent::Subscribe(this, &VN_Coinsystem_CoinManager::AddCoins);
    VN_Events_Coin_ReduceCoinEvent::Subscribe(this, &VN_Coinsystem_CoinManager::OnReduceCoinEvent);
    VN_Events_Coin_RequestCoinEvent::Subscribe(this, &VN_Coinsystem_CoinManager::RequestCoins);
    VN_Events_Coin_SaveCoinEvent::Subscribe(this, &VN_Coinsystem_CoinManager::SaveCoins);
}

void VN_Coinsystem_CoinManager::UnsubscribeEvents() {
    VN_Events_Coin_AddCoinEvent::Unsubscribe(this, &VN_Coinsystem_CoinManager::AddCoins);
    VN_Events_Coin_ReduceCoinEvent::Unsubscribe(this,
                                                &VN_Coinsystem_CoinManager::OnReduceCoinEvent);
    VN_Events_Coin_RequestCoinEvent::Unsubscribe(this, &VN_Coinsystem_CoinManager::RequestCoins);
    VN_Events_Coin_SaveCoinEvent::Unsubscribe(this, &VN_Coinsystem_CoinManager::SaveCoins);
}

void VN_Coinsystem_CoinManager::OnDisable() {
    UnsubscribeEvents();
}

std::int64_t VN_Coinsystem_CoinManager::Balance() const {
    return static_cast<std::int64_t>(_totalCoins) + coinsInCache;
}

void VN_Coinsystem_CoinManager::ChangePending(std::int64_t delta) {
    // The money stops at the ends of the range; the pending part takes what fits.
    std::int32_t money = Money::Clamp(Balance() + delta);
    // Subtracted in 64 bits, as the difference of two 32-bit values can exceed the range. With
    // 2147483000 banked and none pending, adding 1000 stops the money at 2147483647, so 647 is
    // pending.
    coinsInCache = Money::Clamp(static_cast<std::int64_t>(money) - _totalCoins);
}

void VN_Coinsystem_CoinManager::AddCoins(std::int32_t amount, bool save) {
    ChangePending(amount);
    if (save) {
        SaveCoins();
    }
    // Sent after the save, so a listener that answers by requesting the coins reads the new bank.
    VN_Events_Coin_UpdateCoinCountersEvent::Send();
}

void VN_Coinsystem_CoinManager::ReduceCoins(std::int32_t amount, bool save) {
    // Pending coins count too, and a spend may leave them negative: 100 banked, 0 pending and 30
    // spent unsaved gives -30 pending and a balance of 70.
    if (Balance() < amount) {
        Debug::LogWarning("Doesnt have enough money! Returning.");
        return;
    }
    // Widened before the minus sign, since the lowest 32-bit value has no positive counterpart.
    ChangePending(-static_cast<std::int64_t>(amount));
    if (save) {
        SaveCoins();
    }
    VN_Events_Coin_UpdateCoinCountersEvent::Send();
}

bool VN_Coinsystem_CoinManager::HasCoins(std::int32_t amount) const {
    return Balance() >= amount;
}

void VN_Coinsystem_CoinManager::SaveCoins() {
    _totalCoins = Money::Clamp(Balance());
    coinsInCache = 0;
    if (!_rewardKept) {
        WriteCoins(_totalCoins);
        return;
    }
    // The bank and the emptied reward land together: a kill between them would pay it twice.
    SaveGroup together;
    WriteCoins(_totalCoins);
    VN_DataControl_UserDataController::SaveData(VN_Coinsystem_PendingRewardSaveData{}, "");
    _rewardKept = false;
}

void VN_Coinsystem_CoinManager::KeepPendingForRestart() {
    VN_Coinsystem_PendingRewardSaveData record;
    // The pending coins stay in memory too, so SaveCoins in this run banks them as they then
    // stand. A negative pending sum is recorded as 0.
    record.coinAmount = std::max(coinsInCache, 0);
    VN_DataControl_UserDataController::SaveData(record, "");
    _rewardKept = true;
}

void VN_Coinsystem_CoinManager::BankKeptReward() {
    std::int32_t kept = ReadKeptReward();
    if (kept == 0) {
        return;
    }
    // Set before SaveCoins so that it also empties the reward's record, which the next start would
    // otherwise pay again.
    _rewardKept = true;
    Debug::Log("COINS: [CoinManager] banked the " + std::to_string(kept) +
               " coins of a reward the last run left unbanked");
    coinsInCache = kept;
    SaveCoins();
}

void VN_Coinsystem_CoinManager::RequestCoins(RequestCoinEventArgs& args) {
    args.numberOfCoins = _totalCoins;
}

void VN_Coinsystem_CoinManager::OnReduceCoinEvent(float coinsToReduce, bool save) {
    // Ties go to the even count: 2.5 spends 2, 3.5 spends 4.
    ReduceCoins(Money::RoundHalfToEven(coinsToReduce), save);
}

void VN_Coinsystem_CoinManager::WriteCoins(std::int32_t coinAmount) {
    VN_Coinsystem_CoinSaveData record;
    record.coinAmount = coinAmount;
    VN_DataControl_UserDataController::SaveData(record, "");
}

std::int32_t VN_Coinsystem_CoinManager::ReadKeptReward() {
    std::int32_t kept =
        VN_DataControl_UserDataController::ReadData<VN_Coinsystem_PendingRewardSaveData>("")
            .coinAmount;
    return ClampSaved(kept, kMoneyRange, "Core.VN_Coinsystem_PendingRewardSaveData.coinAmount");
}

std::int32_t VN_Coinsystem_CoinManager::ReadCoins() {
    std::int32_t saved =
        VN_DataControl_UserDataController::ReadData<VN_Coinsystem_CoinSaveData>("").coinAmount;
    return ClampSaved(saved, kMoneyRange, "Core.VN_Coinsystem_CoinSaveData.coinAmount");
}

}  // namespace Core
