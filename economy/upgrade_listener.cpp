/*
 * Carries out the parts of the listening that need no template: leaving an upgrade's list and
 * finding the game data's upgrade for a type.
 */
#include "economy/upgrade_listener.h"

#include <utility>

#include "economy/morvane_data.h"

namespace Game::Morvane {

void UpgradeListener::Stop() {
    // Both members are emptied before the callback runs, so a second Stop finds nothing left to
    // remove.
    std::function<void()> stop = std::exchange(_stop, nullptr);
    _upgrade = nullptr;
    if (stop) {
        stop();
    }
}

UpgradableData* UpgradeListener::GameUpgrade(::Morvane::UpgradeType type) {
    return ::MorvaneDataSo::GetUpgradeDataByType(type);
}

}  // namespace Game::Morvane
