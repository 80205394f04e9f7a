#pragma once
// The win screen's confetti: plays every listed particle system at once, in list order.
// The win screen's code calls Play() on the Instance (or PlayIfPresent(), which makes no
// player where none is authored).

#include <string_view>
#include <vector>

#include "foundation/singleton.h"
#include "platform/object.h"

namespace engine {
class ParticleSystem;
}

namespace Core::Effects {

class VN_Effects_WinConfettiPlayer
    : public VN_Patterns_SingletonMono<VN_Effects_WinConfettiPlayer> {
  public:
    static constexpr std::string_view kFullTypeName = "Core.Effects.VN_Effects_WinConfettiPlayer";

    std::vector<engine::Ref<engine::ParticleSystem>> particles;

    void Play();
    // Plays the authored player's confetti; false when no scene holds a player.
    static bool PlayIfPresent();
};

}  // namespace Core::Effects
