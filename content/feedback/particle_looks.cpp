/*
 * Reads an authored burst, checks it, and copies it onto a particle system as a single burst that
 * does not loop. ReadAsset insists on at least one colour because ApplyLook takes the first
 * without looking. ApplyLook only sets the system up; starting it is left to the caller.
 */
#include "content/feedback/particle_looks.h"

#include <algorithm>

#include "platform/render/particle_sprites.h"
#include "platform/render/particle_system.h"
#include "platform/resources.h"

namespace content::feedback {

namespace {

engine::ParticleSprite SpriteNamed(const engine::AssetReader& reader) {
    std::string name = reader.String("sprite");
    std::optional<engine::ParticleSprite> sprite = engine::ParticleSpriteFromName(name);
    // Fail must not return here, as the empty optional would be dereferenced below.
    if (!sprite) {
        reader.Fail("sprite", "'" + name + "' is none of dot, heart, star, sparkle, confetti");
    }
    return *sprite;
}

}  // namespace

void ReadAsset(const engine::AssetReader& reader, ParticleLook& out) {
    out.sprite = SpriteNamed(reader);
    out.burst = reader.Int("burst");
    out.lifetime = reader.Float("lifetime");
    out.speed = reader.Float("speed");
    // The optional keys fall back to the same values as the defaults of ParticleLook. unscaledTime
    // is not read at all, so it keeps what the caller's look holds.
    out.speedSpread = reader.FloatOr("speedSpread", 0);
    out.size = reader.Float("size");
    out.endSize = reader.FloatOr("endSize", 1);
    out.endAlpha = reader.FloatOr("endAlpha", 1);
    out.gravity = reader.FloatOr("gravity", 0);
    out.radius = reader.FloatOr("radius", 0.1f);
    out.rotation = reader.FloatOr("rotation", 0);
    out.angularSpeed = reader.FloatOr("angularSpeed", 0);
    if (out.burst < 1 || out.lifetime <= 0 || out.size <= 0) {
        reader.Fail("burst", "a burst has at least one particle, a lifetime and a size");
    }
    // Cleared first, so that reading into a look already filled replaces its colours instead of
    // adding to them.
    out.colors.clear();
    for (const engine::AssetReader& c : reader.Array("colors")) {
        engine::Color color{c.Float("r"), c.Float("g"), c.Float("b"), c.FloatOr("a", 1)};
        for (float channel : {color.r, color.g, color.b, color.a}) {
            // Both ends are allowed, and alpha is held to the same range as the other channels.
            if (channel < 0 || channel > 1) {
                reader.Fail("colors", "colour channels run from 0 to 1");
            }
        }
        out.colors.push_back(color);
    }
    if (out.colors.empty()) {
        reader.Fail("colors", "needs at least one colour");
    }
}

void ApplyLook(const ParticleLook& look, engine::ParticleSystem& system) {
    engine::ParticleMainModule& main = system.main;
    main.sprite = look.sprite;
    main.loop = false;
    // Short, because the burst goes off at time 0; how long the particles last is set by
    // startLifetime.
    main.duration = 0.05f;
    main.startLifetime = look.lifetime;
    main.startSpeed = look.speed;
    main.startSpeedSpread = look.speedSpread;
    main.startSize = look.size;
    main.endSize = look.endSize;
    main.endAlpha = look.endAlpha;
    main.gravityModifier = look.gravity;
    main.startRotation = look.rotation;
    main.angularSpeed = look.angularSpeed;
    main.startColor = look.colors.front();
    // A single colour is carried by startColor alone, and the list is emptied so that no colours
    // of an earlier look stay behind.
    main.startColors = look.colors.size() > 1 ? look.colors : std::vector<engine::Color>{};
    main.useUnscaledTime = look.unscaledTime;
    // Room for exactly one burst. The lower bound of 1 matters for looks built in code, which skip
    // the check in ReadAsset.
    main.maxParticles = std::max(look.burst, 1);
    // Bursts stay where they were sent when their emitter is moved for the next one.
    main.simulationSpace = engine::ParticleSimulationSpace::World;
    main.playOnAwake = false;
    system.emission.rateOverTime = 0;
    system.emission.bursts = {{0, look.burst}};
    system.shape.shapeType = engine::ParticleShapeType::Sphere;
    system.shape.radius = look.radius;
}

}  // namespace content::feedback
