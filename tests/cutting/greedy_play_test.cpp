#include <gtest/gtest.h>

#include "app/simulation/simulation.h"
#include "support/temp_folder.h"

namespace cutting_test {
namespace {

using app::BuyPolicy;
using app::Simulation;
using app::SimulationOptions;
using app::SimulationSummary;

SimulationSummary Play(const std::filesystem::path& folder, float seconds,
                       std::vector<app::Purchase>* purchases = nullptr) {
    SimulationOptions options;
    options.seconds = seconds;
    options.tapsPerSecond = 3;
    options.buy = BuyPolicy::Greedy;
    options.dataDir = folder;
    Simulation simulation(options);
    return simulation.Run([&](const app::Purchase& p) {
        if (purchases) {
            purchases->push_back(p);
        }
    });
}

// Twenty minutes of a player who taps three times a second and always buys the cheapest
// upgrade they can, then the same player coming back.
TEST(GreedyPlay, TwentyMinutesBuyEveryKindAndTheTableComesBackAfterARestart) {
    test_support::TempFolder folder;
    std::vector<app::Purchase> purchases;
    SimulationSummary first = Play(folder.path(), 20 * 60, &purchases);
    for (int type = 0; type < 4; ++type) {
        EXPECT_GE(first.counts[static_cast<std::size_t>(type)], 1)
            << Morvane::NameOf(static_cast<Morvane::UpgradeType>(type));
    }
    std::int64_t spent = 0;
    for (const app::Purchase& p : purchases) {
        spent += p.cost;
        EXPECT_GE(p.moneyAfter, 0);
    }
    EXPECT_EQ(spent, first.spent);
    EXPECT_EQ(first.moneyAtStart, 0);
    EXPECT_EQ(first.coinsEarned, first.money - first.moneyAtStart + first.spent)
        << "every coin the pieces paid reached the money";
    EXPECT_GT(first.coinsEarned, 0);

    SimulationSummary second = Play(folder.path(), 5);
    EXPECT_EQ(second.barsAtStart, first.bars) << "rebuilt from the saved counts";
    EXPECT_EQ(second.moneyAtStart, first.money) << "the money was banked and saved";
    EXPECT_EQ(second.coinsEarned, second.money - second.moneyAtStart + second.spent);
    for (int type = 0; type < 4; ++type) {
        EXPECT_GE(second.counts[static_cast<std::size_t>(type)],
                  first.counts[static_cast<std::size_t>(type)]);
    }
}

TEST(GreedyPlay, WithoutBuyingTheMoneyIsWhatThePiecesPaid) {
    test_support::TempFolder folder;
    SimulationOptions options;
    options.seconds = 30;
    options.dataDir = folder.path();
    Simulation simulation(options);
    SimulationSummary summary = simulation.Run();
    EXPECT_EQ(summary.spent, 0);
    EXPECT_GT(summary.piecesCut, 0);
    EXPECT_EQ(summary.money, summary.coinsEarned);
    EXPECT_EQ(summary.bars, std::vector<int>{1});
    EXPECT_EQ(summary.frames, 30 * 60);
}

}  // namespace
}  // namespace cutting_test
