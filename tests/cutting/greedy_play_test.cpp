/*
 * Plays the game through Simulation with a scripted buyer and checks that coins, upgrades and
 * clicks add up. Play makes a complete run from a save folder, so two calls on one folder test
 * what survives a restart. StillTable instead quiets the table, hands over 1000 coins and records
 * what became of each click, which lets the click tests compare exact sums. Money and Level look
 * up the running game's shared objects, so they are read while a Simulation is alive.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "app/simulation/simulation.h"
#include "cutting/morvane_game_manager.h"
#include "economy/coin_manager.h"
#include "economy/morvane_data.h"
#include "platform/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/temp_folder.h"

namespace cutting_test {
namespace {

using app::BuyPolicy;
using app::Simulation;
using app::SimulationOptions;
using app::SimulationSummary;

// The Simulation lives only inside this call, so a later call on the same folder gets nothing from
// it but what was saved there.
SimulationSummary Play(const std::filesystem::path& folder, float seconds,
                       std::vector<app::Purchase>* purchases = nullptr) {
    SimulationOptions options;
    options.seconds = seconds;
    options.tapsPerSecond = 3;
    options.buy = BuyPolicy::Greedy;
    options.dataDir = folder;
    Simulation simulation(options);
    return simulation.Run([&](const app::Purchase& p) {
        // The callback is installed even when the caller wants no list, so the null default has to
        // be tested here.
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
    // A click that bought nothing still carries a cost, so only those with bought() count towards
    // the sum.
    std::int64_t spent = 0;
    for (const app::Purchase& p : purchases) {
        spent += p.bought() ? p.cost : 0;
        EXPECT_GE(p.moneyAfter, 0);
    }
    EXPECT_EQ(spent, first.spent);
    EXPECT_EQ(first.moneyAtStart, 0);
    // The levels' rewards come on top: 100 for each regular win (declined, not doubled) and
    // 100 for each VIP level's play button.
    std::int64_t rewards = 0;
    // Two declined regular wins and one VIP level make 300. If the pieces paid 500 and upgrades
    // took 600, then 500 + 300 must equal the 200 left plus the 600 spent.
    for (const app::LevelPlayed& level : first.loop.levels) {
        rewards += level.won && !level.vip ? 100 : 0;
    }
    rewards += 100 * static_cast<std::int64_t>(first.loop.vipLevelsPlayed);
    EXPECT_EQ(first.coinsEarned + rewards, first.money - first.moneyAtStart + first.spent)
        << "every coin the pieces paid and the levels rewarded reached the money";
    EXPECT_GT(first.coinsEarned, 0);

    // The same folder is what links the two runs. With a fresh one the second player would start
    // from nothing.
    SimulationSummary second = Play(folder.path(), 5);
    EXPECT_EQ(second.barsAtStart, first.bars) << "rebuilt from the saved counts";
    EXPECT_EQ(second.moneyAtStart, first.money) << "the money was banked and saved";
    // There is no reward term here, so the equation expects five seconds to pass without a level
    // reward.
    EXPECT_EQ(second.coinsEarned, second.money - second.moneyAtStart + second.spent);
    // At least, not equal: the returning player is greedy too and may buy more within the five
    // seconds.
    for (int type = 0; type < 4; ++type) {
        EXPECT_GE(second.counts[static_cast<std::size_t>(type)],
                  first.counts[static_cast<std::size_t>(type)]);
    }
}

Core::VN_Coinsystem_CoinManager* Coins() {
    return Core::VN_Coinsystem_CoinManager::Instance();
}

// Coins can sit in the total or in the cache, so the balance is the sum of both. The cache may be
// negative, as the "unheard" case below makes it.
std::int32_t Money() {
    return Coins()->TotalCoins() + Coins()->coinsInCache;
}

std::int32_t Level(Morvane::UpgradeType type) {
    return MorvaneDataSo::GetUpgradeDataByType(type)->UpgradeLevel();
}

// A greedy player on a still table (no taps, the knife held) who is handed money once the
// coins in flight have landed: every purchase from then on is a click. `before` changes the
// game first.
struct StillTable {
    // The order matters: the knife is held and the frames run first so that coins in flight land,
    // then the callback is set, then `before` changes the game, and the money comes last. The
    // first recorded click therefore already meets the changed game, and the balance starts at
    // exactly 1000.
    explicit StillTable(const std::function<void(engine::Engine&)>& before = {})
        : simulation(Options(folder.path())) {
        simulation.Start();
        simulation.HoldKnifeStill();
        simulation.Advance(60);  // nothing is affordable yet
        // The callback captures `this`, so a StillTable must stay where it was built and not be
        // copied or moved.
        simulation.set_onPurchase([this](const app::Purchase& p) { clicks.push_back(p); });
        if (before) {
            before(simulation.game());
        }
        Coins()->AddCoins(1000, false);
    }
    static SimulationOptions Options(const std::filesystem::path& folder) {
        SimulationOptions options;
        options.seconds = 60;
        options.buy = BuyPolicy::Greedy;
        options.dataDir = folder;
        return options;
    }
    // Counts purchases that went through; clicks.size() would include refused and missed ones.
    int Bought() const {
        int bought = 0;
        for (const app::Purchase& p : clicks) {
            bought += p.bought() ? 1 : 0;
        }
        return bought;
    }

    // Declared before the simulation because members are built in this order and the simulation's
    // options need the folder's path. The folder is also destroyed after the simulation that uses
    // it.
    test_support::TempFolder folder;
    Simulation simulation;
    std::vector<app::Purchase> clicks;
};

TEST(GreedyClicks, BuyThroughTheUIWithoutSpeedingTheKnife) {
    StillTable table;
    EXPECT_TRUE(engine::EventSystem::current()->RaycastAll(Simulation::kTablePoint).empty())
        << "the table taps land clear of the HUD";
    auto* manager = Morvane::Morvane::MorvaneGameManager::Instance();
    // Looked at after every frame of one second, because a speed-up set by one click could be over
    // again by the end.
    for (int frame = 0; frame < 60; ++frame) {
        table.simulation.Advance(1);
        EXPECT_FALSE(manager->isSpeedUp) << "a tap on a button is not a tap on the table";
    }
    // Stops here if too little was bought, since the loop below would pass on an empty list.
    ASSERT_GE(table.Bought(), 3);
    std::int32_t spent = 0;
    for (const app::Purchase& p : table.clicks) {
        EXPECT_TRUE(p.bought()) << p.OutcomeName();
        spent += p.cost;
    }
    // Exact because the knife is still and no piece pays during the clicks: costs of 100, 100 and
    // 150 would have to leave 650.
    EXPECT_EQ(Money(), 1000 - spent);
    EXPECT_TRUE(engine::EventSystem::current()->RaycastAll(Simulation::kTablePoint).empty());
}

TEST(GreedyClicks, AClickThatNothingAnswersBuysNothing) {
    // Each entry breaks the way from finger to button while leaving the money alone, so the player
    // still wants to buy but the click reaches no button.
    const std::vector<std::pair<const char*, std::function<void(engine::Engine&)>>> blocks = {
        {"the buttons covered",
         [](engine::Engine& game) {
             engine::GameObject* cover = game.CreateObjectWith<engine::RectTransform>("Cover");
             // A high sorting order puts this canvas in front of the HUD.
             cover->AddComponent<engine::Canvas>()->set_sortingOrder(100);
             engine::GameObject* sheet =
                 game.CreateObjectWith<engine::RectTransform>("Sheet", cover->transform());
             auto* rect = static_cast<engine::RectTransform*>(sheet->transform());
             rect->set_anchorMin({0, 0});
             // With zero size delta the sheet fills exactly its anchors: the full width and the
             // bottom 40 percent, or 768 units of a canvas 1920 high.
             rect->set_anchorMax({1, 0.4f});
             rect->set_sizeDelta({0, 0});
             rect->set_anchoredPosition({0, 0});
             sheet->AddComponent<engine::Image>();
         }},
        {"the event system off",
         [](engine::Engine&) { engine::EventSystem::current()->set_enabled(false); }},
    };
    for (const auto& [name, block] : blocks) {
        SCOPED_TRACE(name);
        StillTable table(block);
        std::array<std::int32_t, 4> levels{};
        for (int type = 0; type < 4; ++type) {
            levels[static_cast<std::size_t>(type)] = Level(static_cast<Morvane::UpgradeType>(type));
        }
        table.simulation.Advance(60);
        // Without clicks the checks that follow would hold trivially.
        ASSERT_FALSE(table.clicks.empty()) << "the player kept clicking";
        for (const app::Purchase& p : table.clicks) {
            EXPECT_EQ(std::string(p.OutcomeName()), "missed");
        }
        EXPECT_EQ(Money(), 1000);
        for (int type = 0; type < 4; ++type) {
            EXPECT_EQ(Level(static_cast<Morvane::UpgradeType>(type)),
                      levels[static_cast<std::size_t>(type)]);
        }
        EXPECT_EQ(table.simulation.Finish().spent, 0);
    }
}

// The choice is made, the tap is on its way, and the money goes before it lands.
TEST(GreedyClicks, MoneyGoneBeforeTheClickLandsIsAClickRefusedOrMissed) {
    struct Case {
        const char* name;
        // Runs after the choice and before the tap lands. Both versions bring Money() to 0, one by
        // setting the cache to minus the total (700 gets -700), the other through ReduceCoins.
        std::function<void()> takeMoney;
        const char* outcome;
    };
    const std::vector<Case> cases = {
        // The HUD does not hear of it: the button still looks affordable and says no itself.
        {"unheard", [] { Coins()->coinsInCache = -Coins()->TotalCoins(); }, "refused"},
        // Spent as the game spends: the button greys out under the finger.
        {"spent", [] { Coins()->ReduceCoins(Money(), false); }, "missed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StillTable table;
        // One frame is enough for the player to choose and start a click but not for the click to
        // land, which leaves it in flight.
        table.simulation.Advance(1);
        std::optional<Morvane::UpgradeType> chosen = table.simulation.clickInFlight();
        ASSERT_TRUE(chosen);
        std::int32_t level = Level(*chosen);
        c.takeMoney();
        table.simulation.Advance(10);
        ASSERT_FALSE(table.clicks.empty());
        // The first record is the click that was in flight; later ones, if there are any, do not
        // matter here.
        const app::Purchase& click = table.clicks.front();
        EXPECT_EQ(click.type, *chosen);
        EXPECT_EQ(std::string(click.OutcomeName()), c.outcome);
        // The price is recorded although nothing was paid.
        EXPECT_GT(click.cost, 0);
        EXPECT_EQ(click.moneyAfter, 0);
        EXPECT_EQ(Level(*chosen), level);
        EXPECT_EQ(table.Bought(), 0);
    }
}

// The buying policy is left at its default, which buys nothing, so with no level reward the
// balance must equal the piece income. Thirty seconds at 60 frames a second are 1800 frames.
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
