// The monkey: a short run of the whole game passes its invariants and the same seed makes the
// same run; each invariant catches the fault it stands for, planted in a running game.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>

#include "app/monkey/monkey.h"
#include "app/monkey/monkey_invariants.h"
#include "app/replay/input_recording.h"
#include "app/simulation/simulation.h"
#include "economy/coin_manager.h"
#include "economy/morvane_data.h"
#include "foundation/progression/progression_manager.h"
#include "foundation/saves/save_utility.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "support/temp_folder.h"

namespace {

// Maps each file's name to its contents, so comparing two of these maps covers both which files
// exist and every byte in them.
std::map<std::string, std::string> Saves(const std::filesystem::path& folder) {
    auto files = app::InputRecording::ReadFolder(folder);
    files.erase("notifications.json");  // the phone's schedule, on the wall clock
    return files;
}

// Both runs get the same options but for the folder. Each starts in a folder of its own, since a
// second run in the first one's folder would find saves there and no longer be the same run.
TEST(Monkey, AShortRunPassesAndTheSameSeedMakesTheSameRun) {
    test_support::TempFolder folder;
    app::MonkeyReport runs[2];
    for (int i = 0; i < 2; ++i) {
        app::MonkeyOptions options;
        options.seconds = 240;
        options.seed = 11;
        options.dataDir = folder.path() / std::to_string(i);
        runs[i] = app::RunMonkey(options);
        ASSERT_FALSE(runs[i].broken) << runs[i].broken->invariant << ": " << runs[i].broken->detail;
    }
    EXPECT_EQ(runs[0].frames, 240 * 60);
    EXPECT_GT(runs[0].taps, 500);
    EXPECT_GT(runs[0].buttonTaps, 0);
    // 240 seconds at 60 frames each are 14400 frames, so this asks for more than 57600 checks:
    // over four a frame on average.
    EXPECT_GT(runs[0].checks, runs[0].frames * 4);
    EXPECT_EQ(runs[0].taps, runs[1].taps);
    EXPECT_EQ(runs[0].buttonTaps, runs[1].buttonTaps);
    EXPECT_EQ(runs[0].restarts, runs[1].restarts);
    EXPECT_EQ(Saves(folder.path() / "0"), Saves(folder.path() / "1"));
}

TEST(Monkey, EachInvariantCatchesItsFault) {
    using Coins = Core::VN_Coinsystem_CoinManager;
    // The name must match the one the report gives, and the function does its damage from within a
    // game that is already running.
    struct Case {
        const char* invariant;
        std::function<void()> plant;
    };
    // The first fault sets the cache from the total: with 100 coins it becomes -105, and the two
    // add up to -5.
    const Case cases[] = {
        {"money in range",
         [] { Coins::Instance()->coinsInCache = -Coins::Instance()->TotalCoins() - 5; }},
        {"money on disk",
         [] { Coins::Instance()->set_TotalCoins(Coins::Instance()->TotalCoins() + 7); }},
        {"progressions only rise",
         [] { Core::VN_ProgressionSystem_ProgressionManager::Instance()->SetMainProgression(-1); }},
        {"one set of scenes", [] { engine::Engine::Current().scenes().LoadScene("Environment1"); }},
        {"no error logged", [] { engine::log::Error("something went wrong"); }},
    };
    for (const Case& c : cases) {
        test_support::TempFolder folder;
        app::SimulationOptions options;
        options.dataDir = folder.path();
        // No taps: a quiet game, where no save of the coins comes along to mend a planted
        // difference.
        options.tapsPerSecond = 0;
        app::Simulation game(options);
        engine::log::Capture log;
        game.Start();
        game.Advance(120);
        app::MonkeyInvariants invariants;
        // Whatever was logged while the game started and warmed up is dropped, so it can't count
        // against the check that follows.
        log.Clear();
        // The same checker looks before and after the fault. The first look shows the game was
        // sound, and gives a rule about change over time an earlier value to compare with.
        ASSERT_FALSE(invariants.Check(game.game(), log)) << c.invariant << ": sound before";
        c.plant();
        game.game().Step(app::Simulation::kFrame);
        // Waiting writes are finished first, so the second check doesn't take a late write for a
        // fault.
        Core::VN_SavingSystem_SaveUtility::FlushWrites();
        auto broken = invariants.Check(game.game(), log);
        ASSERT_TRUE(broken) << c.invariant << " went unseen";
        EXPECT_EQ(broken->invariant, c.invariant) << broken->detail;
    }
}

}  // namespace
