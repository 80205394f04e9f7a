/*
 * Starts the listed particle systems, passing over references that resolve to nothing; the static
 * form tests IsNull() first, because Instance() could create a player.
 */
#include "feedback/feedback_system/win_confetti_player.h"

#include "platform/render/particle_system.h"

namespace Core::Effects {

void VN_Effects_WinConfettiPlayer::Play() {
    for (const auto& system : particles) {
        if (engine::ParticleSystem* s = system.get()) {
            s->Play();
        }
    }
}

bool VN_Effects_WinConfettiPlayer::PlayIfPresent() {
    if (IsNull()) {
        return false;
    }
    Instance()->Play();
    return true;
}

}  // namespace Core::Effects
