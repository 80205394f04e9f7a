// 7000 float tweens (in-out sine, one second) played out over 600 frames, by our tween manager
// and by tweeny in the same run. Reports the time per tween per frame and the allocations made
// while the frames ran.
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <vector>

#include "bench/allocation_counter.h"
#include "platform/engine.h"
#include "platform/tween/tween_manager.h"

namespace {

constexpr int kTweens = 7000;
constexpr int kFrames = 600;
// The tweens' whole second spread over the 600 frames, so every frame moves every tween.
constexpr float kStep = 1.0f / kFrames;

// `making`: allocations while the tweens were made (which shows the counter at work);
// `playing`: while the frames ran.
void Report(benchmark::State& state, long making, long playing) {
    const double iterations = static_cast<double>(state.iterations());
    state.counters["per_tween_frame"] = benchmark::Counter(
        static_cast<double>(kTweens) * kFrames,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(playing) / (iterations * kFrames);
    state.counters["allocs_per_tween_made"] = static_cast<double>(making) / (iterations * kTweens);
}

void BM_TweenManager7000Floats(benchmark::State& state) {
    engine::Engine game;
    engine::TweenManager& tweens = game.Subsystem<engine::TweenManager>();
    tweens.SetCapacity(kTweens, 30);
    std::vector<float> values(kTweens);
    long making = 0, playing = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const long beforeMaking = bench::AllocationCount();
        for (float& value : values) {
            value = 0;
            float* v = &value;
            tweens.To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f)
                .SetEase(engine::Ease::InOutSine);
        }
        making += bench::AllocationCount() - beforeMaking;
        const long before = bench::AllocationCount();
        state.ResumeTiming();
        for (int frame = 0; frame < kFrames; ++frame) {
            tweens.Update(engine::UpdateMode::Normal, kStep, kStep);
        }
        state.PauseTiming();
        playing += bench::AllocationCount() - before;
        benchmark::DoNotOptimize(values.data());
        if (values[kTweens / 2] < 0.999f) {
            state.SkipWithError("the tweens did not reach their end");
        }
        tweens.KillAll();
        state.ResumeTiming();
    }
    Report(state, making, playing);
}
BENCHMARK(BM_TweenManager7000Floats)->Unit(benchmark::kMillisecond);

void BM_Tweeny7000Floats(benchmark::State& state) {
    std::vector<float> values(kTweens);
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(kTweens);
    long making = 0, playing = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tweens.clear();
        const long beforeMaking = bench::AllocationCount();
        for (int k = 0; k < kTweens; ++k) {
            tweens.push_back(
                tweeny::from(0.0f).to(1.0f).during(kFrames).via(tweeny::easing::sinusoidalInOut));
        }
        making += bench::AllocationCount() - beforeMaking;
        const long before = bench::AllocationCount();
        state.ResumeTiming();
        for (int frame = 0; frame < kFrames; ++frame) {
            for (int k = 0; k < kTweens; ++k) {
                values[k] = tweens[k].step(1);
            }
        }
        state.PauseTiming();
        playing += bench::AllocationCount() - before;
        benchmark::DoNotOptimize(values.data());
        state.ResumeTiming();
    }
    Report(state, making, playing);
}
BENCHMARK(BM_Tweeny7000Floats)->Unit(benchmark::kMillisecond);

}  // namespace
