#pragma once
// The one owner of the player's money: banked coins (TotalCoins, the save record's) plus
// pending ones (coinsInCache, in memory only, unless kept for a restart), a sum held to the
// 32-bit range.

#include <cstdint>
#include <string_view>

#include "foundation/events/event_args.h"
#include "foundation/events/event_listener.h"
#include "foundation/singleton.h"

namespace Core {

class VN_Coinsystem_CoinManager : public VN_Patterns_SingletonMono<VN_Coinsystem_CoinManager>,
                                  public VN_EventSystem_IEventSubscriber {
  public:
    static constexpr std::string_view kFullTypeName = "Core.VN_Coinsystem_CoinManager";

    // Pending coins: may be negative; 0 after every bank.
    std::int32_t coinsInCache = 0;

    // Banked coins; setting them does not save.
    std::int32_t TotalCoins() const { return _totalCoins; }
    void set_TotalCoins(std::int32_t value) { _totalCoins = value; }

    // Adds to the pending coins, banks when `save`, then sends the counters update.
    void AddCoins(std::int32_t amount, bool save);
    // Spends from the money when it is enough (else logs a warning and changes nothing), banks
    // when `save`, then sends the counters update.
    void ReduceCoins(std::int32_t amount, bool save);
    // The player's money: TotalCoins + coinsInCache, without wrapping (always within the
    // 32-bit range, which adds and spends keep it to).
    std::int64_t Balance() const;
    // Whether the money, banked and pending, reaches `amount`.
    bool HasCoins(std::int32_t amount) const;
    // Moves the pending coins into the bank and writes the record (with the kept reward's
    // record emptied, in one commit, when one was kept).
    void SaveCoins();
    // Writes the pending coins to a record of their own (a won level's reward, saved with its
    // progression step), so a kill before they are banked does not lose them: the next start
    // banks them, unless SaveCoins has first. Paid once either way.
    void KeepPendingForRestart();
    // Answers with the banked coins only.
    void RequestCoins(Events::RequestCoinEventArgs& args);

    static void WriteCoins(std::int32_t coinAmount);
    static std::int32_t ReadCoins();
    // The kept reward's coins (0 when none), held to 0..the most money.
    static std::int32_t ReadKeptReward();

    // Reads the bank and banks a reward kept by a run that ended before it could, survives
    // scene loads and subscribes to the four coin events; the
    // subscriptions end when the manager is disabled. Every add and every spend carried out
    // is followed by the counters update.
    void SetUpInstance() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnDisable() override;

  private:
    // The reduce event carries a float; coins are whole.
    void OnReduceCoinEvent(float coinsToReduce, bool save);
    void ChangePending(std::int64_t delta);

    void BankKeptReward();

    std::int32_t _totalCoins = 0;
    // A kept reward's record holds coins (so the next bank empties it).
    bool _rewardKept = false;
};

}  // namespace Core
