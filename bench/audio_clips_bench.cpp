// Every clip of the game is synthesised at start-up, on phones too: rendering the game's
// clip descriptions, and loading them as the game does (reading the JSON, then rendering).

#include <benchmark/benchmark.h>

#include "platform/audio/synth/synth_clip_library.h"
#include "platform/audio/synth/synthesizer.h"
#include "platform/resources.h"

namespace {

void BM_RenderAllClips(benchmark::State& state) {
    engine::Resources resources(MORVANE_RESOURCE_DIR);
    const auto& book = resources.Load<engine::SynthPatchBook>("Audio/Clips");
    std::size_t samples = 0;
    for (auto _ : state) {
        samples = 0;
        for (const engine::SynthPatch& patch : book.patches) {
            std::vector<float> rendered = engine::RenderPatch(patch, book.sampleRate);
            samples += rendered.size();
            benchmark::DoNotOptimize(rendered.data());
        }
    }
    state.counters["clips"] = static_cast<double>(book.patches.size());
    state.counters["seconds_of_sound"] = static_cast<double>(samples) / book.sampleRate;
    state.counters["samples_per_s"] = benchmark::Counter(
        static_cast<double>(samples), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RenderAllClips)->Unit(benchmark::kMillisecond);

void BM_LoadClipLibraryAtStartUp(benchmark::State& state) {
    for (auto _ : state) {
        engine::Resources resources(MORVANE_RESOURCE_DIR);  // nothing cached
        const auto& library = resources.Load<engine::SynthClipLibrary>("Audio/Clips");
        benchmark::DoNotOptimize(library.clips().data());
    }
}
BENCHMARK(BM_LoadClipLibraryAtStartUp)->Unit(benchmark::kMillisecond);

}  // namespace
