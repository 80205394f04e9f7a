// The cutting game's cost: one whole frame of the cutting scene at its heaviest (four level-4
// bars on the long cut, the Speed upgrade maxed, a speed-up held, the coin flights at their
// limit), and an hour of a greedy player's game, as simulated seconds per wall second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/simulation/simulation.h"
#include "bench/allocation_counter.h"
#include "bench/bench_folder.h"
#include "bench/frame_times.h"
#include "content/scenes.h"
#include "content/scenes/cutting/cutting_scene.h"
#include "cutting/morvane_game_manager.h"
#include "economy/add_manager/mv_soap_add_and_merge_manager.h"
#include "economy/coin_collect_ui.h"
#include "economy/morvane_data.h"
#include "foundation/events/coin_events.h"
#include "foundation/saves/main_user_data_saver.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/engine.h"
#include "platform/physics/physics_world.h"

namespace {

namespace fs = std::filesystem;
using Morvane::UpgradeType;

constexpr float kFrame = 1.0f / 60.0f;

class CuttingAtItsHeaviest {
  public:
    CuttingAtItsHeaviest() : _folder("cutting-bench"), game(_folder.Options()) {
        Core::VN_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists();
        MorvaneDataSo::GetUpgradeDataByType(UpgradeType::Quantity)->SetUpgradeCount(12);
        MorvaneDataSo::GetUpgradeDataByType(UpgradeType::Merge)->SetUpgradeCount(3);
        auto* speed = MorvaneDataSo::GetUpgradeDataByType(UpgradeType::Speed);
        speed->SetUpgradeCount(speed->maxUpgradeCount);
        content::RegisterScenes(game.scenes());
        game.scenes().LoadScene(content::kCuttingScene);
        game.Step(kFrame);
        collect = game.FindObjectOfType<Core::VN_Coinsystem_CoinCollectUi>();
    }
    // A frame with the finger's speed-up kept on and enough collects to keep the coin
    // flights at their limit beside the pieces' own.
    void Frame() {
        Morvane::Morvane::MorvaneGameManager::Instance()->SpeedUp();
        for (int i = 0; i < kExtraCollects; ++i) {
            Core::Events::VN_Events_Coin_CoinCollectEvent::Send({0.5f * (i % 4), 0.45f, 0.7f}, 0);
        }
        game.Step(kFrame);
    }

    static constexpr int kExtraCollects = 40;

  private:
    bench_support::BenchFolder _folder;

  public:
    engine::Engine game;
    Core::VN_Coinsystem_CoinCollectUi* collect = nullptr;
};

// Runs over 100 s of play: the bars rise through their own slices, then run on pooled ones.
void BM_CuttingFrameAtHeaviestLoad(benchmark::State& state) {
    CuttingAtItsHeaviest bench;
    for (int i = 0; i < 120; ++i) {
        bench.Frame();  // the bars rise into their slots and the knife takes the long cut
    }
    auto& physics = bench.game.Subsystem<engine::PhysicsWorld>();
    double awake = 0, flights = 0;
    long allocations = 0, mostAllocations = 0;
    bench::FrameTimes times(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        long before = bench::AllocationCount();
        times.Time([&] { bench.Frame(); });
        long made = bench::AllocationCount() - before;
        allocations += made;
        mostAllocations = std::max(mostAllocations, made);
        awake += physics.awakeBodyCount();
        flights += bench.collect->activeTweensCount;
    }
    times.Report(state);
    auto n = static_cast<double>(state.iterations());
    state.counters["allocs"] = static_cast<double>(allocations) / n;
    state.counters["max allocs"] = static_cast<double>(mostAllocations);
    state.counters["awake bodies"] = awake / n;
    state.counters["colliders"] = physics.colliderCount();
    state.counters["flights"] = flights / n;
    state.counters["bars"] = static_cast<double>(Morvane::Morvane::MorvaneGameManager::Instance()
                                                     ->soapAddAndMergeManager->activeSoapCount());
}
BENCHMARK(BM_CuttingFrameAtHeaviestLoad)->Iterations(6000)->Unit(benchmark::kMicrosecond);

// A player tapping three times a second who always buys the cheapest upgrade they can.
void BM_GreedyHour(benchmark::State& state) {
    double perWall = 0;
    for (auto _ : state) {
        bench_support::BenchFolder folder("greedy-bench");
        app::SimulationOptions options;
        options.seconds = 3600;
        options.tapsPerSecond = 3;
        options.buy = app::BuyPolicy::Greedy;
        options.dataDir = folder.path();
        app::Simulation simulation(options);
        app::SimulationSummary summary = simulation.Run();
        perWall = summary.SimulatedPerWallSecond();
        state.counters["coins earned"] = static_cast<double>(summary.coinsEarned);
        state.counters["bars"] = static_cast<double>(summary.bars.size());
        state.counters["top level"] =
            summary.bars.empty() ? 0 : static_cast<double>(summary.bars.front());
    }
    state.counters["simulated s per wall s"] = perWall;
}
BENCHMARK(BM_GreedyHour)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
