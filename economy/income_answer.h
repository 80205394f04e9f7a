#pragma once
// A bought Income upgrade shows on the money: the coins that fly in the moments after it are
// larger, so the player sees the purchase pay.

#include "economy/coin_collect_ui.h"
#include "economy/upgrade_listener.h"
#include "foundation/events/event_listener.h"
#include "platform/object.h"

namespace Game::Morvane {

class IncomeAnswer : public Core::VN_EventSystem_EventListener {
  public:
    engine::Ref<Core::VN_Coinsystem_CoinCollectUi> collect;

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

  private:
    void Answer();

    UpgradeListener _income;
};

}  // namespace Game::Morvane
