#pragma once
// Money, in the order one slice's coins travel: collected at the cut, handed to the counter in
// batches, banked by the coin manager, which then tells the counters to refresh.

#include "foundation/events/event_args.h"
#include "foundation/events/typed_event.h"
#include "platform/math.h"

namespace Core::Events {

MORVANE_TYPED_EVENT(VN_Events_Coin_CoinCollectEvent, "Core.Events",
                    void(engine::Vec3 worldPos, int coinToAdd));
MORVANE_TYPED_EVENT(VN_Events_Coin_UpdateCoinEvent, "Core.Events", void(int newCoinsAmount));
MORVANE_TYPED_EVENT(VN_Events_Coin_AddCoinEvent, "Core.Events", void(int coinsToAdd, bool save));
MORVANE_TYPED_EVENT(VN_Events_Coin_ReduceCoinEvent, "Core.Events",
                    void(float coinsToReduce, bool save));
// Request: the coin manager fills in numberOfCoins.
MORVANE_TYPED_EVENT(VN_Events_Coin_RequestCoinEvent, "Core.Events", void(RequestCoinEventArgs& e));
MORVANE_TYPED_EVENT(VN_Events_Coin_SaveCoinEvent, "Core.Events", void());
MORVANE_TYPED_EVENT(VN_Events_Coin_UpdateCoinCountersEvent, "Core.Events", void());

// Declared for later features; nothing in the game sends or handles it yet.
MORVANE_TYPED_EVENT(VN_Events_Coin_AddCoinToTheCounterEvent, "Core.Events", void(int coinNumber));

}  // namespace Core::Events
