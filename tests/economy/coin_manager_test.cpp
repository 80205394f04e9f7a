/*
 * Pins down how the coin manager keeps money in two parts: a banked total, which is saved and
 * shown to counters, and pending coins in coinsInCache, which count when spending but join the
 * bank only on a save. Tests mostly write a save, restart the game on it, then change the money by
 * direct calls or over the event bus. A listener asks for the coins back during each counters
 * update, so the order of banking and notifying is checked too.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "economy/coin_manager.h"
#include "foundation/events/coin_events.h"
#include "foundation/events/event_listener.h"
#include "platform/log.h"
#include "support/game_fixture.h"

namespace {

using Core::VN_Coinsystem_CoinManager;
using namespace Core::Events;

// Hears every counters update and asks for the coins right then, as a counter does.
class CounterSpy : public Core::VN_EventSystem_EventListener {
  public:
    std::vector<int> heard;
    void SubscribeEvents() override {
        VN_Events_Coin_UpdateCoinCountersEvent::Subscribe(this, &CounterSpy::OnCounters);
    }
    void UnsubscribeEvents() override {
        VN_Events_Coin_UpdateCoinCountersEvent::Unsubscribe(this, &CounterSpy::OnCounters);
    }
    // Asks over the bus during the notification, so the noted number is what the manager answers
    // at that moment. Were counters told before the banking was done, the old amount would be
    // noted.
    void OnCounters() {
        RequestCoinEventArgs args;
        VN_Events_Coin_RequestCoinEvent::Send(args);
        heard.push_back(args.numberOfCoins);
    }
};

class CoinManagerTest : public test_support::GameFixture {
  protected:
    // A manager set up on a save that holds `banked` coins.
    VN_Coinsystem_CoinManager* StartWith(std::int32_t banked) {
        // The save must be written before the restart, as the manager takes its bank from it at
        // set-up. Each table row also gets a new spy with an empty list this way.
        VN_Coinsystem_CoinManager::WriteCoins(banked);
        Restart();
        spy = game->CreateObject("spy")->AddComponent<CounterSpy>();
        return VN_Coinsystem_CoinManager::Instance();
    }
    static std::int32_t Saved() { return VN_Coinsystem_CoinManager::ReadCoins(); }
    // Null until StartWith has run; a test that skips it must not use the spy.
    CounterSpy* spy = nullptr;
};

TEST_F(CoinManagerTest, FirstStartHasNoCoins) {
    EXPECT_EQ(VN_Coinsystem_CoinManager::Instance()->TotalCoins(), 0);
    EXPECT_EQ(Saved(), 0);
}

TEST_F(CoinManagerTest, PendingCoinsCountAsMoneyButAreBankedOnlyWhenSaved) {
    VN_Coinsystem_CoinManager* coins = StartWith(50);
    coins->AddCoins(100, false);
    EXPECT_EQ(coins->coinsInCache, 100);
    EXPECT_EQ(coins->TotalCoins(), 50);
    EXPECT_EQ(Saved(), 50);
    EXPECT_EQ(spy->heard, (std::vector<int>{50})) << "counters asking see the banked coins";
    // 50 banked and 100 pending make 150 the largest sum that can be spent.
    EXPECT_TRUE(coins->HasCoins(150));
    EXPECT_FALSE(coins->HasCoins(151));

    coins->SaveCoins();
    EXPECT_EQ(coins->coinsInCache, 0);
    EXPECT_EQ(coins->TotalCoins(), 150);
    EXPECT_EQ(Saved(), 150);

    // Unbanked coins are gone after a restart; banked ones are read back.
    VN_Coinsystem_CoinManager::Instance()->AddCoins(7, false);
    Restart();
    EXPECT_EQ(VN_Coinsystem_CoinManager::Instance()->TotalCoins(), 150);
    EXPECT_EQ(VN_Coinsystem_CoinManager::Instance()->coinsInCache, 0);
}

TEST_F(CoinManagerTest, HasCoinsCountsPendingCoinsEitherWay) {
    VN_Coinsystem_CoinManager* coins = StartWith(50);
    coins->coinsInCache = 30;
    EXPECT_TRUE(coins->HasCoins(80));
    EXPECT_FALSE(coins->HasCoins(81));
    // An unsaved spend can push pending below zero; it then lowers what can be spent: 50 - 30
    // leaves 20.
    coins->coinsInCache = -30;
    EXPECT_TRUE(coins->HasCoins(20));
    EXPECT_FALSE(coins->HasCoins(21));
}

TEST_F(CoinManagerTest, SpendingChecksTheWholeMoney) {
    struct Case {
        const char* name;
        int banked, pending, spend;
        bool save;
        bool carried;
        int bankedAfter, pendingAfter;
    };
    // A spend is measured against bank plus pending: with 50 + 30, 81 is refused and changes
    // neither part. An unsaved spend comes off the pending coins alone, even below zero: 30 - 70
    // gives -40 while the bank stays at 50. A saved one settles both parts: 50 + 30 - 80 leaves 0
    // and nothing pending.
    for (const Case& c :
         {Case{"more than the money", 50, 30, 81, true, false, 50, 30},
          Case{"all of it, saved", 50, 30, 80, true, true, 0, 0},
          Case{"pending, unsaved", 50, 0, 20, false, true, 50, -20},
          Case{"more than the bank, less than the money", 50, 30, 70, false, true, 50, -40}}) {
        SCOPED_TRACE(c.name);
        VN_Coinsystem_CoinManager* coins = StartWith(c.banked);
        coins->coinsInCache = c.pending;
        engine::log::Capture log;
        coins->ReduceCoins(c.spend, c.save);
        EXPECT_EQ(coins->TotalCoins(), c.bankedAfter);
        EXPECT_EQ(coins->coinsInCache, c.pendingAfter);
        // Money below zero is out of range on disk and reads back as 0.
        EXPECT_EQ(Saved(), std::max(c.bankedAfter, 0));
        EXPECT_EQ(spy->heard.size(), c.carried ? 1u : 0u) << "counters hear only of a spend";
        EXPECT_EQ(log.Contains("Doesnt have enough money! Returning."), !c.carried);
        EXPECT_EQ(log.Count(engine::log::Level::Warning), c.carried ? 0 : 1);
    }
}

TEST_F(CoinManagerTest, SavedChangesAreBankedBeforeCountersHear) {
    VN_Coinsystem_CoinManager* coins = StartWith(10);
    coins->AddCoins(100, false);
    coins->AddCoins(5, true);
    coins->ReduceCoins(15, true);
    coins->ReduceCoins(1, false);
    // The unsaved add leaves the bank at 10; the saved one banks the waiting 100 with its own 5,
    // giving 115; the saved spend gives 100, and the last, unsaved, only makes pending -1.
    EXPECT_EQ(spy->heard, (std::vector<int>{10, 115, 100, 100}));
}

TEST_F(CoinManagerTest, TheBusReachesTheManager) {
    VN_Coinsystem_CoinManager* coins = StartWith(0);
    VN_Events_Coin_AddCoinEvent::Send(40, true);
    VN_Events_Coin_AddCoinEvent::Send(8, false);
    // The unsaved 3 comes off the pending 8, leaving 5, which the save event below adds to the 40.
    VN_Events_Coin_ReduceCoinEvent::Send(3.0f, false);
    EXPECT_EQ(coins->TotalCoins(), 40);
    EXPECT_EQ(coins->coinsInCache, 5);
    RequestCoinEventArgs args;
    VN_Events_Coin_RequestCoinEvent::Send(args);
    EXPECT_EQ(args.numberOfCoins, 40) << "banked only";
    VN_Events_Coin_SaveCoinEvent::Send();
    EXPECT_EQ(Saved(), 45);
    EXPECT_TRUE(coins->dontDestroyOnLoad) << "the manager outlives the level scenes";

    // Switched off, it hears nothing more.
    coins->set_enabled(false);
    VN_Events_Coin_AddCoinEvent::Send(1, true);
    EXPECT_EQ(coins->TotalCoins(), 45);
    RequestCoinEventArgs unanswered;
    VN_Events_Coin_RequestCoinEvent::Send(unanswered);
    EXPECT_EQ(unanswered.numberOfCoins, 0);
}

// A long-played save or a large reward near the top of the range must never wrap the money
// into a negative balance: it stops at the largest count.
TEST_F(CoinManagerTest, MoneyStopsAtTheEndsOfTheRangeInsteadOfWrapping) {
    struct Step {
        enum Kind { Add, Reduce, Save } kind;
        int amount;
        bool save;
    };
    struct Case {
        const char* name;
        int banked;
        std::vector<Step> steps;
        int bankedAfter, pendingAfter;
    };
    // Pending is limited by the room left above the bank, so the two never sum past INT_MAX: with
    // room for 5, adds of 4 and 4 leave 5 pending, not 8. A negative spend acts as an add, and a
    // full bank has no room for it, so pending stays 0.
    const std::vector<Case> cases = {
        {"a saved add at the top", INT_MAX - 5, {{Step::Add, 10, true}}, INT_MAX, 0},
        {"pending adds at the top",
         INT_MAX - 5,
         {{Step::Add, 4, false}, {Step::Add, 4, false}},
         INT_MAX - 5,
         5},
        {"pending adds, then banked",
         INT_MAX - 5,
         {{Step::Add, INT_MAX, false}, {Step::Save, 0, false}},
         INT_MAX,
         0},
        {"the largest reward on a full bank", INT_MAX, {{Step::Add, INT_MAX, true}}, INT_MAX, 0},
        {"spending all of the largest money", INT_MAX, {{Step::Reduce, INT_MAX, true}}, 0, 0},
        {"a negative spend at the top", INT_MAX, {{Step::Reduce, -10, false}}, INT_MAX, 0},
        {"the bottom holds as well",
         0,
         {{Step::Add, INT_MIN, true}, {Step::Add, -1, true}},
         INT_MIN,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VN_Coinsystem_CoinManager* coins = StartWith(c.banked);
        for (const Step& s : c.steps) {
            if (s.kind == Step::Add) {
                coins->AddCoins(s.amount, s.save);
            } else if (s.kind == Step::Reduce) {
                coins->ReduceCoins(s.amount, s.save);
            } else {
                coins->SaveCoins();
            }
        }
        EXPECT_EQ(coins->TotalCoins(), c.bankedAfter);
        EXPECT_EQ(coins->coinsInCache, c.pendingAfter);
        // Money below zero is out of range on disk and reads back as 0.
        EXPECT_EQ(Saved(), std::max(c.bankedAfter, 0));
        // This sum cannot overflow, as the limited pending keeps it in range: INT_MAX - 5 + 5 is
        // exactly INT_MAX.
        EXPECT_TRUE(coins->HasCoins(c.bankedAfter + c.pendingAfter));
    }
}

}  // namespace
