#pragma once
// Authored particle bursts (confetti, sparkles, hearts): how many, how they move and look, read
// from the "Feedback" asset and put on a particle system.

#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/render/particle_modules.h"

namespace engine {
class AssetReader;
class ParticleSystem;
}  // namespace engine

namespace content::feedback {

struct ParticleLook {
    engine::ParticleSprite sprite = engine::ParticleSprite::SoftDot;
    int burst = 20;         // particles at once when played
    float lifetime = 1;     // seconds
    float speed = 1;        // units (canvas pixels over the UI) per second
    float speedSpread = 0;  // 0..1
    float size = 1;
    float endSize = 1;
    float endAlpha = 1;
    float gravity = 0;         // times 9.81 units per second squared
    float radius = 0.1f;       // of the sphere they start in
    float rotation = 0;        // degrees of random start turn
    float angularSpeed = 0;    // degrees per second, either way
    bool unscaledTime = true;  // feedback plays on in a paused game
    std::vector<engine::Color> colors;
};

void ReadAsset(const engine::AssetReader& reader, ParticleLook& out);

// One burst per play, nothing in between.
void ApplyLook(const ParticleLook& look, engine::ParticleSystem& system);

}  // namespace content::feedback
