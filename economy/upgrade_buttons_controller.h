#pragma once
// Greys the HUD's upgrade buttons out while the player cannot pay them, and keeps the add and
// merge buttons off while the bars on the table do not allow that purchase.

#include <array>
#include <cstdint>
#include <functional>

#include "economy/upgrade_button.h"
#include "foundation/events/event_listener.h"
#include "platform/object.h"

namespace Morvane {

class UpgradeButtonsController : public Core::VN_EventSystem_EventListener {
  public:
    engine::Ref<UpgradeButton> speedButton, incomeButton, addButton, mergeButton;

    // Hands the add-and-merge manager's two word slots a callback each: whether a bar can be
    // added, whether bars can be merged. The callbacks hold the controller weakly and are
    // heard only while it is enabled.
    void ListenTo(std::function<void(bool)>& enableDisableAdd,
                  std::function<void(bool)>& enableDisableMerge);

    // Handler of the counters update: reads the money and judges every button by it.
    void OnMoneyChanged();
    void CheckMoneyAndEnableDisableButtons(std::int32_t money);
    void TryEnableDisableButton(UpgradeButton* button, bool enable);
    static void EnableDisableButton(UpgradeButton* upgradeButton, bool enable);
    // The add-and-merge manager's word on adding and on merging.
    void EnableDisableAddButton(bool enable);
    void EnableDisableMergeButton(bool enable);

    bool canAdd() const { return _canAdd; }
    bool canMerge() const { return _canMerge; }

    void OnEnable() override;
    void Start() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

  private:
    static std::int32_t ReadMoney();

    std::array<engine::Ref<UpgradeButton>, 2> _SpeedAndIncomeButtons;
    bool _canAdd = false;
    bool _canMerge = false;
    std::int32_t _money = 0;
};

}  // namespace Morvane
