/*
 * Simulates an emitter frame by frame: a step first ages and moves the particles, then emits for
 * the stretch of cycle time it covered. Emission adds up rate and bursts into a count, and each
 * new particle takes its start from the shape and the main settings. Whether the system plays and
 * whether its cycle still runs are kept apart, so a finished one-shot goes on playing until its
 * last particle is gone. All random choices draw from one generator, so the order of the draws is
 * part of what a fixed seed replays.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
// Floor for the cycle length; a duration of 0 would keep the loop in Step from ever ending.
constexpr float kShortestCycle = 1e-3f;
}  // namespace

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    // This system is not called separately here; the targets are exactly what the game object
    // returns.
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>()) {
        action(*system);
    }
}

// Only the automatic seed is set here. A fixed one is applied by PlaySelf, so that it can be
// applied again on later plays.
void ParticleSystem::Awake() {
    if (useAutoRandomSeed) {
        _random.Seed(engine().random().NextU32());
    }
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) {
        // Starts this system alone; children decide by their own playOnAwake.
        PlaySelf();
    }
}

void ParticleSystem::Update() {
    const Clock& clock = engine().clock();
    Step((main.useUnscaledTime ? clock.unscaledDeltaTime : clock.deltaTime) * main.simulationSpeed);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem& s) { s.StopSelf(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) {
        // A stopped system must not become paused, or the next Play would resume it without
        // resetting its cycle.
        if (s._state == State::Playing) {
            s._state = State::Paused;
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    // Leaves state and cycle time alone, so a playing system goes on emitting.
    ForTree(withChildren, [](ParticleSystem& s) { s._particles.clear(); });
}

void ParticleSystem::PlaySelf() {
    if (_state == State::Paused) {
        // Resuming keeps the cycle time and the carried fraction, so emission picks up where it
        // froze.
        _state = State::Playing;
        return;
    }
    if (_state == State::Playing && _cycleRunning) {
        return;
    }
    // A one-shot whose cycle is over but whose particles still fly starts a new cycle, so a
    // burst played again soon after the last one bursts again.
    if (!useAutoRandomSeed && _state == State::Stopped) {
        // Reseeded only from stopped; a one-shot restarted while its particles still fly carries
        // on with the same random sequence.
        _random.Seed(randomSeed);
    }
    _state = State::Playing;
    _cycleRunning = true;
    _time = 0;
    _rateCarry = 0;
    // Room for the whole effect up front, so no frame of it allocates.
    _particles.reserve(static_cast<std::size_t>(std::max(main.maxParticles, 0)));
}

// Particles left alive still move and age afterwards, since Step holds back only paused systems.
void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    _state = State::Stopped;
    _cycleRunning = false;
    _time = 0;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
        _particles.clear();
    }
}

void ParticleSystem::Emit(int count) {
    std::size_t wanted = std::min(_particles.size() + static_cast<std::size_t>(std::max(count, 0)),
                                  static_cast<std::size_t>(std::max(main.maxParticles, 0)));
    if (wanted > _particles.capacity()) {
        std::size_t cap = static_cast<std::size_t>(std::max(main.maxParticles, 0));
        // Matters when Emit is used before any Play has reserved room. Doubling keeps repeated
        // small calls from reallocating each time, and the cap stops at maxParticles: capacity 10
        // with 11 wanted grows to 20.
        _particles.reserve(std::min(std::max(wanted, _particles.capacity() * 2), cap));
    }
    for (int i = 0; i < count; ++i) {
        // Once the system is full the remaining calls do nothing, so a count above the limit is
        // cut short.
        SpawnOne();
    }
}

void ParticleSystem::Simulate(float seconds) {
    Step(seconds);
}

void ParticleSystem::Step(float dt) {
    if (_state == State::Paused || dt <= 0) {
        return;
    }
    // Ageing comes before emission, so particles born in this step start at age 0 and are not
    // moved until the next one.
    AgeParticles(dt);
    if (_state == State::Playing && _cycleRunning) {
        float duration = std::max(main.duration, kShortestCycle);
        float from = _time, to = _time + dt;
        if (main.loop) {
            // A step may cross the end of the cycle, even several times, and is split there so
            // that bursts are seen in each pass. With duration 5, time 4.9 and dt 0.3 it emits
            // over 4.9 to 5, then over 0 to 0.2.
            while (to >= duration) {
                EmitOverCycle(from, duration);
                to -= duration;
                from = 0;
            }
            EmitOverCycle(from, to);
            _time = to;
        } else if (to >= duration) {
            EmitOverCycle(from, duration);
            _time = duration;
            // The state stays Playing, as particles may still be out; the check below ends it once
            // none remain.
            _cycleRunning = false;
        } else {
            EmitOverCycle(from, to);
            _time = to;
        }
    }
    // Checked after emission, so particles sent out in the closing step keep the system playing.
    if (_state == State::Playing && !_cycleRunning && _particles.empty()) {
        StopSelf(ParticleSystemStopBehavior::StopEmitting);
    }
}

void ParticleSystem::AgeParticles(float dt) {
    Vec3 gravity{0, -kGravity * main.gravityModifier, 0};
    if (main.simulationSpace == ParticleSimulationSpace::Local) {
        // Local particles are turned by the transform when drawn, so gravity is turned the other
        // way first and still pulls down in the world.
        gravity = transform()->rotation().Inverse() * gravity;
    }
    for (Particle& p : _particles) {
        // Velocity changes before position uses it: from rest, with modifier 1 and dt 0.1, the
        // speed becomes 0.981 down and the particle drops 0.0981 in that step.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        p.age += dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

// Covers one stretch within a single cycle. While the switch is off no fraction builds up and
// bursts in the stretch are skipped for good, as the cycle time moves on regardless.
void ParticleSystem::EmitOverCycle(float from, float to) {
    if (!emission.enabled) {
        return;
    }
    _rateCarry += std::max(emission.rateOverTime, 0.0f) * (to - from);
    // The small allowance keeps a rate that fills whole frames from losing a particle to
    // rounding (60 per second at 1/60 s frames).
    int due = static_cast<int>(std::floor(_rateCarry + 1e-4f));
    // The fraction waits for later steps: 90 per second at 1/60 s gives 1.5 a step, so 1 and 2
    // particles alternate. The allowance can leave it slightly below zero, which the next step
    // makes up.
    _rateCarry -= static_cast<float>(due);
    for (const ParticleBurst& burst : emission.bursts) {
        // The start counts and the end does not, so a burst on the border of two steps fires once.
        // One timed at or after the cycle's duration never fires.
        if (burst.time >= from && burst.time < to) {
            due += burst.count;
        }
    }
    Emit(due);
}

// The random draws run in a fixed order: shape, speed, colour, rotation, spin. Settings that are
// off draw nothing, so reordering or adding a draw changes what a fixed seed produces.
void ParticleSystem::SpawnOne() {
    if (particleCount() >= main.maxParticles) {
        return;
    }
    Particle p;
    Vec3 direction;
    ShapePoint(p.position, direction);
    if (main.simulationSpace == ParticleSimulationSpace::World) {
        // World particles are placed once at birth, so they stay behind when the emitter moves.
        // The direction is only rotated, which keeps the transform's scale out of the speed.
        p.position = transform()->TransformPoint(p.position);
        direction = transform()->rotation() * direction;
    }
    float spread = main.startSpeedSpread;
    float speed = main.startSpeed * (spread != 0 ? _random.Range(1 - spread, 1 + spread) : 1.0f);
    p.velocity = direction * speed;
    p.lifetime = main.startLifetime;
    p.size = main.startSize;
    p.color = main.startColors.empty() ? main.startColor
                                       : main.startColors[static_cast<std::size_t>(_random.Range(
                                             0, static_cast<int>(main.startColors.size())))];
    if (main.startRotation != 0) {
        p.rotation = _random.Range(0.0f, main.startRotation);
    }
    if (main.angularSpeed != 0) {
        p.angularVelocity = _random.Range(-main.angularSpeed, main.angularSpeed);
    }
    _particles.push_back(p);
}

void ParticleSystem::ShapePoint(Vec3& position, Vec3& direction) {
    // Starting values for every case that does not set its own: a disabled shape or a missing or
    // empty mesh emits from the origin along +z.
    position = Vec3::Zero();
    direction = Vec3::Forward();
    if (!shape.enabled) {
        return;
    }
    switch (shape.shapeType) {
        case ParticleShapeType::Sphere: {
            Vec3 d;
            // Draws in a cube and retries outside the unit ball, which favours no direction.
            // Points almost at the centre are refused too, as they have no usable direction.
            do {
                d = {_random.Range(-1.0f, 1.0f), _random.Range(-1.0f, 1.0f),
                     _random.Range(-1.0f, 1.0f)};
            } while (d.SqrLength() > 1 || d.SqrLength() < 1e-6f);
            direction = d.Normalized();
            // The cube root spreads points evenly through the volume instead of crowding the
            // centre: a draw of 0.125 lands at half the radius, which encloses one eighth of the
            // ball.
            position = direction * (shape.radius * std::cbrt(_random.Value()));
            return;
        }
        case ParticleShapeType::Box:
            position = {(_random.Value() - 0.5f) * shape.boxSize.x,
                        (_random.Value() - 0.5f) * shape.boxSize.y,
                        (_random.Value() - 0.5f) * shape.boxSize.z};
            return;
        case ParticleShapeType::Mesh:
            if (shape.mesh && shape.mesh->triangleCount() > 0) {
                MeshPoint(*shape.mesh, position, direction);
            }
            return;
    }
}

}  // namespace engine

namespace engine {

void ParticleSystem::MeshPoint(const Mesh& mesh, Vec3& position, Vec3& direction) {
    // The mesh is held weakly, so the sampler does not keep it alive, and one that has been
    // destroyed cannot be mistaken for a new mesh at the same address.
    if (_meshSampler.mesh.lock().get() != &mesh ||
        _meshSampler.triangles.size() != static_cast<std::size_t>(mesh.triangleCount()) * 3) {
        // Area-weighted triangle choice: cumulative areas, rebuilt when the mesh changes.
        _meshSampler.mesh = shape.mesh;
        _meshSampler.triangles = mesh.triangles();
        _meshSampler.cumulativeArea.clear();
        const auto& v = mesh.vertices();
        const auto& tris = _meshSampler.triangles;
        float total = 0;
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            // This is twice the triangle's area; the factor cancels out because the pick is scaled
            // by the same total.
            total += Cross(v[tris[i + 1]] - v[tris[i]], v[tris[i + 2]] - v[tris[i]]).Length();
            _meshSampler.cumulativeArea.push_back(total);
        }
    }
    const auto& cumulative = _meshSampler.cumulativeArea;
    const auto& tris = _meshSampler.triangles;
    const auto& v = mesh.vertices();
    // Needs at least one triangle, which ShapePoint checks before calling. With running totals 1
    // and 4, a draw of 0.5 picks 2 and so the second triangle, which wins three times in four.
    float pick = _random.Value() * cumulative.back();
    auto t = static_cast<std::size_t>(std::lower_bound(cumulative.begin(), cumulative.end(), pick) -
                                      cumulative.begin());
    // Guards the index should no total reach the pick.
    t = std::min(t, cumulative.size() - 1);
    Vec3 a = v[tris[t * 3]], b = v[tris[t * 3 + 1]], c = v[tris[t * 3 + 2]];
    // The square root makes up for the triangle narrowing towards `a`; without it points would
    // crowd there. The three weights add up to 1, so the point stays within the triangle.
    float r1 = std::sqrt(_random.Value()), r2 = _random.Value();
    position = a * (1 - r1) + b * (r1 * (1 - r2)) + c * (r1 * r2);
    // The winding order a, b, c decides which side the particles leave from.
    direction = Cross(b - a, c - a).Normalized();
}

}  // namespace engine
