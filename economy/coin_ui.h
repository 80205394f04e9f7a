#pragma once
// The HUD's money counter. Money handed over by the flying coins raises its target and is
// added and saved at once; whenever the coin manager says the money changed, it re-reads the
// banked coins and glides there.

#include <cstdint>

#include "economy/text_counter.h"
#include "foundation/events/event_listener.h"

namespace Core {

class VN_Coinsystem_CoinUI : public VN_CoinSystem_TextCounter,
                             public VN_EventSystem_IEventSubscriber {
  public:
    // A hand-over: the target rises by `value`, which is added to the money with saving on.
    virtual void UpdateCoins(std::int32_t value);
    // The money changed: the target becomes the banked coins.
    void UpdateCoins();
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

    // Asks for the banked coins, then starts on them.
    void OnInitCounter() override;
    void OnEnable() override { SubscribeEvents(); }
    void OnDisable() override { UnsubscribeEvents(); }

  private:
    void OnUpdateCoinEvent(std::int32_t value) { UpdateCoins(value); }
    void OnUpdateCoinCountersEvent() { UpdateCoins(); }
    static std::int32_t RequestedCoins();
};

}  // namespace Core
