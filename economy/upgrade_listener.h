#pragma once
// A component's hold on one upgrade's purchases: it listens when the component is enabled and
// stops when it is disabled (or goes), so no handler outlives its holder. It keeps the upgrade
// it listened to, so stopping leaves that upgrade's list even when the game data names another
// one by then.

#include <functional>

#include "economy/upgradable_data.h"
#include "economy/upgrade_type.h"

namespace Game::Morvane {

class UpgradeListener {
  public:
    UpgradeListener() = default;
    ~UpgradeListener() { Stop(); }
    UpgradeListener(const UpgradeListener&) = delete;
    UpgradeListener& operator=(const UpgradeListener&) = delete;

    // Calls receiver->method() after each purchase of `upgrade` (nothing when it is null), in
    // place of whatever this listened to before. The upgrade must outlive the listening.
    template <class R>
    void Listen(UpgradableData* upgrade, R* receiver, void (R::*method)()) {
        Stop();
        if (!upgrade) {
            return;
        }
        upgrade->OnUpgrade.AddListener(receiver, method);
        _upgrade = upgrade;
        _stop = [upgrade, receiver, method] {
            upgrade->OnUpgrade.RemoveListener(receiver, method);
        };
    }
    // The game data's upgrade of `type`, when it has one.
    template <class R>
    void Listen(::Morvane::UpgradeType type, R* receiver, void (R::*method)()) {
        Listen(GameUpgrade(type), receiver, method);
    }
    // Leaves the upgrade's list; nothing when not listening.
    void Stop();

    // The upgrade listened to, or null.
    UpgradableData* upgrade() const { return _upgrade; }

  private:
    static UpgradableData* GameUpgrade(::Morvane::UpgradeType type);

    UpgradableData* _upgrade = nullptr;
    std::function<void()> _stop;
};

}  // namespace Game::Morvane
