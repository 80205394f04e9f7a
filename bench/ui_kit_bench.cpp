#include <benchmark/benchmark.h>

#include <string>

#include "content/development/development_scenes.h"
#include "content/development/ui_gallery/ui_gallery_scene.h"
#include "content/scenes.h"
#include "content/ui_kit/ui_kit.h"
#include "platform/engine.h"
#include "platform/ui/event_system.h"

namespace {

// The gallery on screen (every kit piece, icons, animators, particles: the busiest screen
// there is), with `hidden` more copies of it built under canvases that are switched off, as
// screens wait for their turn.
void BuildScreens(engine::Engine& e, int hidden) {
    e.screen().width = 1080;
    e.screen().height = 1920;
    content::RegisterScenes(e.scenes());
    content::RegisterDevelopmentScenes(e.scenes());
    e.scenes().LoadScene(content::kUiGalleryScene);
    e.Step(1.0f / 60);
    content::kit::UiKit ui(e);
    for (int i = 0; i < hidden; ++i) {
        content::BuildUiGalleryPage(ui.Canvas("Hidden" + std::to_string(i), 0, false));
    }
    e.Step(1.0f / 60);
}

// A headless frame: the hidden screens must cost nothing next to none.
void BM_FrameWithHiddenScreens(benchmark::State& state) {
    engine::Engine e;
    BuildScreens(e, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        e.Step(1.0f / 60);
    }
}
BENCHMARK(BM_FrameWithHiddenScreens)->Arg(0)->Arg(10);

// Every graphic under the pointer on the busiest screen, at a button in the middle of it and
// at an icon of the grid.
void BM_UIRaycastBusiestScreen(benchmark::State& state) {
    engine::Engine e;
    BuildScreens(e, 10);
    auto& events = e.Subsystem<engine::EventSystem>();
    engine::Vec2 points[] = {{540, 1100}, {300, 700}};
    std::size_t hits = 0;
    for (auto _ : state) {
        for (engine::Vec2 p : points) {
            hits += events.RaycastAll(p).size();
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["graphics"] = static_cast<double>(e.FindObjectsOfType<engine::Graphic>().size());
    state.counters["casts"] = benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_UIRaycastBusiestScreen);

}  // namespace
