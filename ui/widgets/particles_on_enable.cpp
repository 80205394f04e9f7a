/*
 * Looks the particle system up afresh at each enable; an object without one is quietly left alone.
 */
#include "ui/widgets/particles_on_enable.h"

#include "platform/game_object.h"
#include "platform/render/particle_system.h"

namespace Core::UISystem {

void ParticlesOnEnable::OnEnable() {
    if (auto* particles = gameObject()->GetComponent<engine::ParticleSystem>()) {
        particles->Play();
    }
}

}  // namespace Core::UISystem
