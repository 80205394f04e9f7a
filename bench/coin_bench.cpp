// The flying coins under heavy cutting: a frame with many collects, once the flights are
// thinned and stopped, must stay cheap and create no icons; and the counter texts that are
// rewritten every frame.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "allocation_counter.h"
#include "bench/bench_folder.h"
#include "content/hud/coin_hud.h"
#include "economy/abbreviation_utility.h"
#include "economy/text_counter.h"
#include "foundation/events/coin_events.h"
#include "foundation/saves/main_user_data_saver.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace {

namespace fs = std::filesystem;

// The HUD's money on a running engine whose save folder is temporary: every hand-over saves.
class CoinBenchGame {
  public:
    CoinBenchGame() : _folder("coin-bench"), game(_folder.Options()) {
        Core::VN_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists();
        engine::GameObject* cameraObject = game.CreateObject("Main Camera");
        cameraObject->set_tag(engine::Camera::kMainCameraTag);
        cameraObject->transform()->set_position({0, 8, -8});
        cameraObject->transform()->set_rotation(engine::Quat::Euler(45, 0, 0));
        cameraObject->AddComponent<engine::Camera>();
        engine::GameObject* canvas = game.CreateObjectWith<engine::RectTransform>("HUD");
        canvas->AddComponent<engine::Canvas>();
        hud =
            content::BuildCoinHud(game, *static_cast<engine::RectTransform*>(canvas->transform()));
        game.Step(1.0f / 60);
    }
    int Icons() const { return static_cast<int>(hud.counterRect->gameObject()->children().size()); }

  private:
    bench_support::BenchFolder _folder;

  public:
    engine::Engine game;
    content::CoinHud hud;
};

// One frame with `range(0)` collects, from four slots' worth of cuts to a flood.
void BM_CoinFrame(benchmark::State& state) {
    CoinBenchGame bench;
    const int collects = static_cast<int>(state.range(0));
    auto frame = [&] {
        for (int i = 0; i < collects; ++i) {
            Core::Events::VN_Events_Coin_CoinCollectEvent::Send({0.5f * (i % 4), 0, 1}, 1);
        }
        bench.game.Step(1.0f / 60);
    };
    for (int i = 0; i < 120; ++i) {
        frame();  // into the steady state: limits reached, pool grown if it must
    }
    int iconsBefore = bench.Icons();
    long allocationsBefore = bench::AllocationCount();
    for (auto _ : state) {
        frame();
    }
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCount() - allocationsBefore) /
        static_cast<double>(state.iterations());
    state.counters["icons made"] = bench.Icons() - iconsBefore;
    state.counters["in the air"] = bench.hud.collect->activeTweensCount;
}
BENCHMARK(BM_CoinFrame)->Arg(0)->Arg(4)->Arg(20)->Arg(100);

void BM_CoinTextMaker(benchmark::State& state) {
    int value = 1234;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Core::VN_CoinSystem_TextCounter::CoinTextMaker(value));
        value += 37;
    }
}
BENCHMARK(BM_CoinTextMaker);

void BM_AbbreviateNumber(benchmark::State& state) {
    float value = 1234567;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Core::VN_Coinsystem_AbbreviationUtility::AbbreviateNumber(value));
        value += 37;
    }
}
BENCHMARK(BM_AbbreviateNumber);

}  // namespace
