#pragma once
// What the cutting table sounds like: a soft cut for each piece the knife takes (the audio
// manager spaces and varies them), a coin tick as money lands in the counter, a chime for a
// purchase, a whoosh when bars merge, and the calm background loop from the first frame.
// Everything goes through the audio manager, so its mute silences it all.

#include <array>
#include <cstddef>
#include <cstdint>

#include "economy/upgrade_listener.h"
#include "foundation/events/event_listener.h"
#include "platform/math.h"

namespace Morvane::Morvane {

class TableSounds : public Core::VN_EventSystem_EventListener {
  public:
    // Speed, Income and Quantity purchases chime; a Merge whooshes.
    static constexpr std::size_t kChimedUpgrades = 3;

    void Start() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

  private:
    void OnPieceCut(engine::Vec3 position, int coins);
    void OnCoinsLanded(int coins);
    void OnPurchase();
    void OnMerge();

    std::array<::Game::Morvane::UpgradeListener, kChimedUpgrades> _chimes;
    ::Game::Morvane::UpgradeListener _merge;
};

}  // namespace Morvane::Morvane
