#include <benchmark/benchmark.h>

#include <vector>

#include "allocation_counter.h"
#include "platform/engine.h"
#include "platform/render/particle_quads.h"
#include "platform/render/particle_system.h"
#include "platform/render/transform_matrix.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace {

constexpr int kBurst = 200;

// A canvas with a burst of confetti below it, living long enough to stay 200 strong while
// measured; with `burst` false the same canvas holds an idle emitter.
engine::ParticleSystem* BuildOverlay(engine::Engine& e, bool burst) {
    auto* canvas = e.CreateObjectWith<engine::RectTransform>("Overlay");
    canvas->AddComponent<engine::Canvas>();
    auto* emitter = e.CreateObjectWith<engine::RectTransform>("Confetti", canvas->transform());
    auto* system = emitter->AddComponent<engine::ParticleSystem>();
    system->main.sprite = engine::ParticleSprite::Confetti;
    system->main.loop = false;
    system->main.duration = 0.05f;
    system->main.startLifetime = 1e6f;
    system->main.startSpeed = 1500;
    system->main.startSpeedSpread = 0.45f;
    system->main.gravityModifier = 95;
    system->main.startRotation = 360;
    system->main.angularSpeed = 540;
    system->main.endSize = 0.8f;
    system->main.startColors = {{1, 0.3f, 0.35f, 1}, {0.3f, 0.8f, 0.4f, 1}, {0.25f, 0.6f, 1, 1}};
    system->main.maxParticles = kBurst;
    system->emission.rateOverTime = 0;
    system->emission.bursts = {{0, kBurst}};
    if (burst) {
        system->Play();
    }
    return system;
}

// One frame of the game plus what the drawing does on the CPU for the canvas's particles:
// billboards in canvas pixels, then quads.
void RunFrames(benchmark::State& state, bool burst) {
    engine::Engine e;
    engine::ParticleSystem* system = BuildOverlay(e, burst);
    std::vector<engine::ParticleBillboard> billboards;
    std::vector<engine::ParticleVertex> quads;
    auto frame = [&] {
        e.Step(1.0f / 60);
        billboards.clear();
        engine::Mat4 toWorld = engine::LocalToWorldMatrix(*system->transform());
        engine::CollectBillboards(*system, toWorld, {}, engine::Vec3::Forward(), 1, true,
                                  billboards);
        engine::WriteParticleQuads(billboards, engine::Vec3::Right(), engine::Vec3::Up(), quads);
        benchmark::DoNotOptimize(quads.data());
    };
    for (int i = 0; i < 3; ++i) {
        frame();  // the burst goes out; buffers reach their size
    }
    long before = bench::AllocationCount();
    for (auto _ : state) {
        frame();
    }
    long allocations = bench::AllocationCount() - before;
    state.counters["particles"] = system->particleCount();
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_FrameWithUiBurst200(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_FrameWithUiBurst200);

void BM_FrameWithIdleUiEmitter(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(BM_FrameWithIdleUiEmitter);

}  // namespace
