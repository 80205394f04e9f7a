#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine.h"
#include "platform/input/pointer_input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

using engine::RectTransform;

// A HUD-sized tree: 20 panels of 10 buttons with a label each, 420 graphics in all, spread
// over a portrait screen so that a point hits a panel, a button and its label.
void BuildHud(engine::Engine& e) {
    auto* canvas = e.CreateObjectWith<RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    for (int p = 0; p < 20; ++p) {
        auto* panel = e.CreateObjectWith<RectTransform>("panel", canvas->transform());
        auto* prt = static_cast<RectTransform*>(panel->transform());
        prt->set_sizeDelta({1000, 90});
        prt->set_anchoredPosition({0, -900.0f + 95.0f * static_cast<float>(p)});
        panel->AddComponent<engine::Image>();
        for (int b = 0; b < 10; ++b) {
            auto* button = e.CreateObjectWith<RectTransform>("button", panel->transform());
            auto* brt = static_cast<RectTransform*>(button->transform());
            brt->set_sizeDelta({90, 80});
            brt->set_anchoredPosition({-450.0f + 100.0f * static_cast<float>(b), 0});
            button->AddComponent<engine::Image>();
            button->AddComponent<engine::Button>();
            auto* label = e.CreateObjectWith<RectTransform>("label", button->transform());
            static_cast<RectTransform*>(label->transform())->set_sizeDelta({60, 30});
            label->AddComponent<engine::Image>();
        }
    }
}

void BM_UIRaycastAll(benchmark::State& state) {
    engine::Engine e;
    BuildHud(e);
    auto& events = e.Subsystem<engine::EventSystem>();
    e.Step(1.0f / 60);
    std::size_t hits = 0;
    for (auto _ : state) {
        hits = events.RaycastAll({590, 915}).size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_UIRaycastAll);

// A whole headless frame with the finger held on a button of that HUD.
void BM_FrameWithHudAndHeldPointer(benchmark::State& state) {
    engine::Engine e;
    BuildHud(e);
    e.Subsystem<engine::PointerInput>().PlayScript({{0, 1e9f, {590, 915}}});
    e.Step(1.0f / 60);
    for (auto _ : state) {
        e.Step(1.0f / 60);
    }
}
BENCHMARK(BM_FrameWithHudAndHeldPointer);

}  // namespace
