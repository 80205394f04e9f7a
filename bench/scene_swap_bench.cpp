// A core change's work, without its fades: the four scenes of the game's set unloaded and
// another set's four built, woken and run through their first frame. The game is opened
// through its loader first, so the long-lived managers are in place as in play.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "bench_folder.h"
#include "content/scenes.h"
#include "foundation/saves/main_user_data_saver.h"
#include "foundation/scene_management/scene_loader.h"
#include "platform/engine.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void Swap(engine::SceneManager& scenes, const std::array<const char*, 4>& from,
          const std::array<const char*, 4>& to) {
    for (const char* name : from) {
        scenes.UnloadSceneAsync(name);
    }
    for (const char* name : to) {
        scenes.LoadScene(name);
    }
}

// Opens the game through its loader; false when its core did not come up.
bool OpenTheGame(engine::Engine& game) {
    Core::VN_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists();
    content::RegisterScenes(game.scenes());
    game.scenes().LoadScene(content::kFirstScene);
    using Loader = Core::VN_SceneManagement_SceneLoader;
    for (int i = 0; i < 600; ++i) {
        game.Step(kFrame);
        if (!Loader::IsNull() && !Loader::Instance()->IsLoading() &&
            Loader::Instance()->CoreName() == "Core1") {
            return true;
        }
    }
    return false;
}

// Swaps between the two sets, as often as the benchmark asks.
void SwapBetween(benchmark::State& state, const std::array<const char*, 4>& first,
                 const std::array<const char*, 4>& second) {
    bench_support::BenchFolder folder("scene-swap");
    engine::Engine game(folder.Options());
    if (!OpenTheGame(game)) {
        state.SkipWithError("the game did not load");
        return;
    }
    bool atFirst = true;
    for (auto _ : state) {
        Swap(game.scenes(), atFirst ? first : second, atFirst ? second : first);
        atFirst = !atFirst;
        game.Step(kFrame);  // the swap, at the end of the frame
        game.Step(kFrame);  // the new scenes' first frame
    }
}

void BM_SwapTheFourScenesOfACore(benchmark::State& state) {
    SwapBetween(state, {"Core1", "Environment1", "Core1_UI", "Level1"},
                {"Core1", "Environment2", "Core1_UI", "Level2"});
}
BENCHMARK(BM_SwapTheFourScenesOfACore)->Unit(benchmark::kMillisecond);

// Opening the store and closing it again: the game's set swapped for the store's and back.
void BM_OpenAndCloseTheStore(benchmark::State& state) {
    SwapBetween(state, {"Core1", "Environment1", "Core1_UI", "Level1"},
                {"StoreCore", "StoreEnvironment", "Store_UI", "StoreLevel"});
}
BENCHMARK(BM_OpenAndCloseTheStore)->Unit(benchmark::kMillisecond);

}  // namespace
