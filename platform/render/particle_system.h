#pragma once
// A particle effect simulated on this side, so the game and tests can read its state and the
// renderer only draws the particles it finds here.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/random.h"
#include "platform/render/particle_modules.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

// Play, Stop and Pause act on the child systems too unless told otherwise, as an effect is
// usually a small tree of emitters.
class ParticleSystem final : public Component {
  public:
    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    // Drawn from the engine's generator when the system wakes, unless turned off; a fixed
    // seed replays the same effect on every Play from stopped.
    bool useAutoRandomSeed = true;
    std::uint32_t randomSeed = 0;

    // Starts from the beginning when stopped (or when a one-shot's cycle is over while its
    // particles live on), resumes when paused; a running cycle goes on as it is.
    void Play(bool withChildren = true);
    // Ends emission; the particles already out live on unless cleared.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Freezes emission and particles alike until the next Play.
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Sends out `count` particles now, whatever the state.
    void Emit(int count);
    // Advances by `seconds` as a frame would (paused systems stay as they are).
    void Simulate(float seconds);

    // Playing from Play until stopped, or for a one-shot cycle until its last particle died.
    bool isPlaying() const { return _state == State::Playing; }
    bool isPaused() const { return _state == State::Paused; }
    bool isStopped() const { return _state == State::Stopped; }
    // Within its emission cycle, whether or not the emission switch is on.
    bool isEmitting() const { return _state == State::Playing && _cycleRunning; }
    // Playing, or particles remain.
    bool IsAlive() const { return isPlaying() || !_particles.empty(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }
    // Seconds into the current cycle.
    float time() const { return _time; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    enum class State { Stopped, Playing, Paused };
    template <class F>
    void ForTree(bool withChildren, F&& action);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void Step(float dt);
    void AgeParticles(float dt);
    void EmitOverCycle(float from, float to);
    void SpawnOne();
    void ShapePoint(Vec3& position, Vec3& direction);
    void MeshPoint(const Mesh& mesh, Vec3& position, Vec3& direction);

    State _state = State::Stopped;
    bool _cycleRunning = false;
    float _time = 0;
    float _rateCarry = 0;
    RandomGenerator _random;
    std::vector<Particle> _particles;
    struct MeshSampler {
        std::weak_ptr<Mesh> mesh;
        std::vector<std::uint32_t> triangles;
        std::vector<float> cumulativeArea;
    } _meshSampler;
};

}  // namespace engine
