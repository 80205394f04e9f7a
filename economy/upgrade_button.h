#pragma once
// One upgrade for sale in the HUD: shows its price and level, buys it on a click when the player
// can pay, and otherwise asks for the not-enough-money notice.

#include <cstdint>

#include "economy/upgradable_data.h"
#include "economy/upgrade_listener.h"
#include "economy/upgrade_type.h"
#include "foundation/events/event_listener.h"
#include "platform/callback_list.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/rich_text.h"

namespace Morvane {

// What became of a click on an upgrade button.
enum class PurchaseOutcome { Bought, Refused, Maxed };

// "bought", "refused" or "maxed".
const char* NameOf(PurchaseOutcome outcome);

struct PurchaseAttempt {
    UpgradeType type;
    PurchaseOutcome outcome;
    // The price asked: paid when bought, short of the money when refused; 0 when maxed.
    std::int32_t cost;
    // The upgrade's level after the attempt.
    std::int32_t level;
};

class UpgradeButton : public Core::VN_EventSystem_EventListener {
  public:
    // Told every attempt of every upgrade button, so tools that click as a player does can say
    // what each click did.
    inline static engine::CallbackList<const PurchaseAttempt&> PurchaseAttempted;

    // Fetched from the game data each time the button is enabled.
    Game::Morvane::UpgradableData* upgradableData = nullptr;
    UpgradeType type = UpgradeType::Speed;
    engine::Ref<engine::RichText> costText;
    engine::Ref<engine::RichText> levelText;
    engine::Ref<engine::Button> button;

    // The price of the next purchase in whole coins (the float price cut towards zero).
    std::int32_t UpgradeCost() const;

    // "MAX" or the price in the "$" form.
    void UpdateCost();
    // "LEVEL n".
    void UpdateLevel();
    // The click handler.
    void TryUpgrade();
    // The same purchase, telling the caller what came of it.
    PurchaseOutcome TryPurchase();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    PurchaseOutcome Buy(std::int32_t amount);
    void Report(PurchaseOutcome outcome, std::int32_t cost);

    ::Game::Morvane::UpgradeListener _costShown, _levelShown;
};

}  // namespace Morvane
