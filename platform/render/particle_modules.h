#pragma once
// The settings of a particle system, grouped as the effect designer thinks of them: the
// main settings, emission (rate and bursts) and the shape particles start from.

#include <memory>
#include <vector>

#include "platform/math.h"
#include "platform/render/mesh.h"

namespace engine {

enum class ParticleSimulationSpace { Local, World };

// What each particle looks like: a soft dot, or one of the shapes drawn by code
// (particle_sprites.h).
enum class ParticleSprite { SoftDot, Heart, Star, Sparkle, Confetti };

struct ParticleMainModule {
    float duration = 5;  // seconds of one emission cycle
    bool loop = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::White();
    // When not empty, each particle takes one of these instead (a confetti palette).
    std::vector<Color> startColors;
    // Each particle's speed is startSpeed times a value between 1 - spread and 1 + spread.
    float startSpeedSpread = 0;
    // Degrees: each particle starts turned by a random angle up to this, and spins at a random
    // rate of up to angularSpeed either way.
    float startRotation = 0;
    float angularSpeed = 0;
    // Over its life a particle's size and alpha go linearly from 1 to these factors.
    float endSize = 1;
    float endAlpha = 1;
    ParticleSprite sprite = ParticleSprite::SoftDot;
    // Times the world's gravity (9.81 down).
    float gravityModifier = 0;
    int maxParticles = 1000;
    // Off by default: effects here play when the game asks, not when they appear.
    bool playOnAwake = false;
    bool useUnscaledTime = false;
    float simulationSpeed = 1;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 1;
};

struct ParticleEmissionModule {
    // The switch an effect uses to pause its stream while keeping what is already out.
    bool enabled = true;
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;
};

enum class ParticleShapeType { Sphere, Box, Mesh };

struct ParticleShapeModule {
    bool enabled = true;
    ParticleShapeType shapeType = ParticleShapeType::Sphere;
    float radius = 1;            // sphere
    Vec3 boxSize = Vec3::One();  // box; particles leave along +z
    std::shared_ptr<Mesh> mesh;  // mesh; particles leave along the face normal
};

struct Particle {
    Vec3 position;  // in the simulation space
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;
    float rotation = 0;  // degrees about the view axis
    float angularVelocity = 0;

    // How far through its life, 0 to 1.
    float LifeFraction() const { return lifetime > 0 ? age / lifetime : 1; }
};

}  // namespace engine
