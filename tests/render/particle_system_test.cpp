/*
 * Follows a particle system through its cycle by counting live particles after a known number of
 * frames. The fixture sets up a one-second cycle with a burst of ten at its start, a stream of 16
 * a second and half-second lives, then runs one frame before any test calls Play. Tests change
 * those settings first where they need other timing. The last test builds its own system to
 * compare two runs from one seed.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/particle_system.h"

namespace {

using engine::ParticleSystem;

struct Sparkles : ::testing::Test {
    engine::Engine game;
    ParticleSystem* system = game.CreateObject("sparkles")->AddComponent<ParticleSystem>();

    void SetUp() override {
        system->main.duration = 1;
        system->main.loop = false;
        system->main.startLifetime = 0.5f;
        system->emission.rateOverTime = 16;
        system->emission.bursts = {{0, 10}};
        game.RunFrames(1);  // the component starts
    }
};

// Steps of 1/16 s keep the clock's sums exact, so counts land on whole frames.
constexpr float kStep = 1.0f / 16.0f;

TEST_F(Sparkles, EmitsAtItsRateAndEndsWhenTheLastParticleDies) {
    EXPECT_TRUE(system->isStopped());
    system->Play();
    EXPECT_TRUE(system->isPlaying());
    // Four frames are 0.25 s: 10 from the burst and 16 x 0.25 = 4 from the stream.
    game.RunFrames(4, kStep);  // the burst, then one a frame
    EXPECT_EQ(system->particleCount(), 14);
    EXPECT_TRUE(system->isEmitting());
    // At 1 s the burst is long dead, and of the 16 streamed particles the last 8 are under half a
    // second old. The system counts as playing until they are gone, eight frames later.
    game.RunFrames(12, kStep);  // the cycle's end: the last half second of the stream lives
    EXPECT_EQ(system->particleCount(), 8);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying());
    game.RunFrames(7, kStep);
    EXPECT_EQ(system->particleCount(), 1);
    EXPECT_TRUE(system->isPlaying());
    game.RunFrames(1, kStep);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isStopped());
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(Sparkles, PlayedAgainAfterItsCycleWhileParticlesLiveItBurstsAgain) {
    system->emission.rateOverTime = 0;
    // Shorter than two frames of 1/16 s, so the cycle is over after four frames, while lives of 2
    // s keep the first ten out. The second burst makes 20.
    system->main.duration = 0.1f;
    system->main.startLifetime = 2;
    system->Play();
    game.RunFrames(4, kStep);
    system->Play();  // the cycle is over, the first burst still out
    game.RunFrames(1, kStep);
    EXPECT_EQ(system->particleCount(), 20);
    // One frame of 0.0625 s is still inside the 0.1 s cycle, so this call must not restart it.
    system->Play();  // within the new cycle: nothing more
    game.RunFrames(1, kStep);
    EXPECT_EQ(system->particleCount(), 20);
}

TEST_F(Sparkles, EmissionSwitchStopsTheStreamButKeepsWhatIsOut) {
    system->main.loop = true;
    system->Play();
    game.RunFrames(6, kStep);
    EXPECT_EQ(system->particleCount(), 16);
    system->emission.enabled = false;
    game.RunFrames(1, kStep);
    EXPECT_EQ(system->particleCount(), 16);
    EXPECT_TRUE(system->isPlaying());
    // These frames carry the clock past 1 s, where the loop begins again. With emission off that
    // burst is skipped and not made up later, so switching on again yields 6 streamed particles
    // rather than 16.
    game.RunFrames(10, kStep);
    EXPECT_EQ(system->particleCount(), 0);
    system->emission.enabled = true;
    game.RunFrames(6, kStep);
    EXPECT_EQ(system->particleCount(), 6);
}

TEST_F(Sparkles, StopPauseAndClear) {
    system->main.loop = true;
    system->Play();
    game.RunFrames(3);
    system->Pause();
    // Read after pausing and compared with itself later, so the test does not depend on the
    // default frame step.
    const int frozen = system->particleCount();
    game.RunFrames(60);
    EXPECT_EQ(system->particleCount(), frozen);
    EXPECT_TRUE(system->isPaused());
    system->Play();
    system->Stop();
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), frozen);  // stopping lets them live out
    EXPECT_TRUE(system->IsAlive());
    system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(Sparkles, PlayReachesChildSystemsUnlessToldNot) {
    auto* child = game.CreateObject("hearts", system->transform())->AddComponent<ParticleSystem>();
    // The child was added after the fixture's frame, so it needs one of its own to start.
    game.RunFrames(1);
    system->Play(false);
    EXPECT_TRUE(child->isStopped());
    system->Stop();
    system->Play();
    EXPECT_TRUE(child->isPlaying());
    system->Stop();
    EXPECT_TRUE(child->isStopped());
}

TEST_F(Sparkles, MeshShapeStartsParticlesOnTheMeshSurface) {
    system->shape.shapeType = engine::ParticleShapeType::Mesh;
    system->shape.mesh = engine::MakePlane(2, 2);
    system->main.startSpeed = 0;
    system->main.maxParticles = 40;
    // Emitting by hand works without Play, and the cap of 40 cuts the request for 100 short.
    system->Emit(100);
    ASSERT_EQ(system->particleCount(), 40);
    for (const engine::Particle& p : system->particles()) {
        EXPECT_FLOAT_EQ(p.position.y, 0);
        EXPECT_LE(std::fabs(p.position.x), 1.0f);
        EXPECT_LE(std::fabs(p.position.z), 1.0f);
    }
}

TEST(ParticleSystem, FixedSeedReplaysTheSameEffect) {
    engine::Engine game;
    auto* system = game.CreateObject("confetti")->AddComponent<ParticleSystem>();
    system->useAutoRandomSeed = false;
    system->randomSeed = 7;
    auto positions = [&] {
        // Clearing first leaves only this run's particles in the list and makes Play begin anew
        // from the seed.
        system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        system->Play();
        system->Emit(5);
        std::vector<float> out;
        for (const auto& p : system->particles()) {
            out.push_back(p.position.x);
        }
        return out;
    };
    auto first = positions();
    // Exact float equality is meant: the same seed must give the same sequence.
    EXPECT_EQ(positions(), first);
    for (float x : first) {
        EXPECT_LE(std::fabs(x), 1.0f);  // inside the unit sphere
    }
}

}  // namespace
