// The HUD's upgrade buttons tapped through the real event system with a scripted finger: what a
// purchase takes and changes, what a refusal leaves, and how the buttons grey out with the
// money and with the bars on the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "economy/coin_manager.h"
#include "economy/upgrade_buttons_fixture.h"
#include "foundation/events/coin_events.h"

namespace economy_test {
namespace {

using Morvane::PurchaseOutcome;
using Type = Morvane::UpgradeType;

// Used by the tests that must hold for each upgrade on the HUD.
constexpr Type kAllTypes[] = {Type::Speed, Type::Income, Type::Quantity, Type::Merge};

// The fixture has already run the first frame, so the texts are read without another step.
TEST_F(UpgradeButtonsTest, FirstFrameShowsLevelAndPriceOfEveryUpgrade) {
    for (Type type : kAllTypes) {
        SCOPED_TRACE(Morvane::NameOf(type));
        EXPECT_EQ(LevelText(type), "LEVEL 0");
        EXPECT_EQ(CostText(type), Data(type).UpgradeCostText());
        // Rules out MAX, which would also match the data's own text in the check above.
        EXPECT_EQ(CostText(type).front(), '$');
    }
}

// Hears how often the money counters are told to refresh.
struct CounterRefreshes {
    // Registers its own address with the event, so the object must stay where it is until the
    // destructor removes it. Otherwise the event would call into a dead object.
    CounterRefreshes() { Refresh::Subscribe(this, &CounterRefreshes::Heard); }
    ~CounterRefreshes() { Refresh::Unsubscribe(this, &CounterRefreshes::Heard); }
    // A copy would never have subscribed, yet its destructor would still try to unsubscribe.
    CounterRefreshes(const CounterRefreshes&) = delete;
    CounterRefreshes& operator=(const CounterRefreshes&) = delete;
    void Heard() { ++count; }
    using Refresh = Core::Events::VN_Events_Coin_UpdateCoinCountersEvent;
    int count = 0;
};

TEST_F(UpgradeButtonsTest, ExactlyEnoughMoneyBuysAndRefreshesTheTexts) {
    for (Type type : kAllTypes) {
        SCOPED_TRACE(Morvane::NameOf(type));
        // Merge is offered only with four bars and Quantity only with fewer, so the bars are set
        // to suit the button under test. Speed and Income do not depend on them.
        BarsInPlay(type == Type::Merge ? 4 : 1);
        // Read before the tap, because the purchase raises it.
        std::int32_t price = Data(type).IntUpgradeCost();
        // Each round ends with no money, so this leaves exactly the price.
        GiveMoney(price);
        ASSERT_TRUE(Interactable(type));

        // Created after the money was given, so the refresh caused by that is not counted, and
        // destroyed at the end of the round.
        CounterRefreshes refreshes;
        Tap(type);
        EXPECT_EQ(refreshes.count, 1) << "one purchase, one refresh of the counters";
        EXPECT_EQ(Money(), 0);
        EXPECT_EQ(Core::VN_Coinsystem_CoinManager::ReadCoins(), 0) << "the spend is saved";
        EXPECT_EQ(Data(type).UpgradeCount(), 1);
        EXPECT_EQ(LevelText(type), "LEVEL 1");
        EXPECT_EQ(CostText(type), Data(type).UpgradeCostText());
        EXPECT_NE(CostText(type), "$" + std::to_string(price)) << "the new, higher price";
        // Taking the last entry of an empty journal would be undefined, so the test stops here if
        // nothing was heard.
        ASSERT_FALSE(journal->attempts.empty());
        EXPECT_EQ(journal->attempts.back().outcome, PurchaseOutcome::Bought);
        EXPECT_EQ(journal->attempts.back().cost, price);
        EXPECT_FALSE(NoticeShown());
    }
}

// Right after a purchase the buttons were judged with the price just paid, so a button the
// player can no longer pay may still be tapped: that tap is the refusal the player sees.
TEST_F(UpgradeButtonsTest, AClickOneCoinShortBuysNothingAndShowsTheNotice) {
    std::int32_t first = Data(Type::Speed).IntUpgradeCost();
    // Moves the level up for a moment to learn the second price, then puts it back. No listener
    // hears this, so the button keeps showing the first price.
    Data(Type::Speed).SetUpgradeCount(1);
    std::int32_t second = Data(Type::Speed).IntUpgradeCost();
    Data(Type::Speed).SetUpgradeCount(0);
    // After the first purchase second - 1 coins remain. That must still cover the first price, or
    // the button would grey out and the second tap would never reach the purchase code.
    ASSERT_GE(second - 1, first) << "the curve must let the button lag for this case";
    GiveMoney(first + second - 1);
    Tap(Type::Speed);
    ASSERT_EQ(Data(Type::Speed).UpgradeCount(), 1);
    EXPECT_TRUE(Interactable(Type::Speed)) << "judged with the price it was bought at";
    EXPECT_FALSE(NoticeShown());

    Tap(Type::Speed);
    EXPECT_EQ(Money(), second - 1);
    EXPECT_EQ(Core::VN_Coinsystem_CoinManager::ReadCoins(), second - 1);
    EXPECT_EQ(Data(Type::Speed).UpgradeCount(), 1);
    EXPECT_EQ(LevelText(Type::Speed), "LEVEL 1");
    EXPECT_EQ(CostText(Type::Speed), Data(Type::Speed).UpgradeCostText());
    EXPECT_TRUE(NoticeShown());
    // The first entry is the purchase and the second the refusal, which records the price asked
    // and the level held at that moment.
    ASSERT_EQ(journal->attempts.size(), 2u);
    EXPECT_EQ(journal->attempts[1].outcome, PurchaseOutcome::Refused);
    EXPECT_EQ(journal->attempts[1].cost, second);
    EXPECT_EQ(journal->attempts[1].level, 1);
    EXPECT_STREQ(Morvane::NameOf(journal->attempts[1].outcome), "refused");
}

// Puts the money just below and exactly on each of the two prices, then lowers it again, so that
// greying out is tested as well as lighting up.
TEST_F(UpgradeButtonsTest, SpeedAndIncomeGreyOutWithTheMoney) {
    EXPECT_FALSE(Interactable(Type::Speed)) << "no money at the start";
    EXPECT_FALSE(Interactable(Type::Income));
    Data(Type::Speed).SetUpgradeCount(3);  // dearer than income's first
    std::int32_t income = Data(Type::Income).IntUpgradeCost();
    std::int32_t speed = Data(Type::Speed).IntUpgradeCost();
    // The steps need two distinct prices in this order, or the rows where only income is lit could
    // not occur.
    ASSERT_LT(income, speed);

    struct Step {
        std::int32_t money;
        bool income, speed;
    };
    for (Step step :
         {Step{income - 1, false, false}, Step{income, true, false}, Step{speed - 1, true, false},
          Step{speed, true, true}, Step{income, true, false}}) {
        SCOPED_TRACE("money " + std::to_string(step.money));
        if (Money() < step.money) {
            GiveMoney(step.money - Money());
        } else {
            // Spending must rejudge the buttons just as earning does. No frame runs between the
            // change and the checks, so it has to happen within the call itself.
            coins->ReduceCoins(Money() - step.money, true);
        }
        EXPECT_EQ(Interactable(Type::Income), step.income);
        EXPECT_EQ(Interactable(Type::Speed), step.speed);
    }
}

// Each of the two buttons needs both the word of the bars and enough money. Four bars turn
// Quantity off and Merge on, and any other number does the reverse.
TEST_F(UpgradeButtonsTest, AddAndMergeFollowTheBarsAndTheMoney) {
    struct Case {
        int bars;
        bool rich;
        bool add, merge;
    };
    const Case cases[] = {
        {1, true, true, false},   {3, true, true, false},   {4, true, false, true},
        {1, false, false, false}, {4, false, false, false},
    };
    // The dearer of the two prices, so that one amount covers either button and only the bars
    // decide.
    std::int32_t enough =
        std::max(Data(Type::Quantity).IntUpgradeCost(), Data(Type::Merge).IntUpgradeCost());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bars) + (c.rich ? " bars, rich" : " bars, poor"));
        // Empties the purse so that money from the previous row cannot carry over.
        coins->ReduceCoins(Money(), true);
        if (c.rich) {
            GiveMoney(enough);
        }
        BarsInPlay(c.bars);
        EXPECT_EQ(Interactable(Type::Quantity), c.add);
        EXPECT_EQ(Interactable(Type::Merge), c.merge);
        // A money change keeps the last word of the bars.
        GiveMoney(0);
        // Adding nothing still triggers a fresh judgement, which must combine the money with the
        // remembered bars instead of looking at the money alone.
        EXPECT_EQ(Interactable(Type::Quantity), c.add);
        EXPECT_EQ(Interactable(Type::Merge), c.merge);
    }
}

TEST_F(UpgradeButtonsTest, AGreyedButtonIgnoresTheTap) {
    GiveMoney(1000000);
    // Four bars block Quantity, so the button is grey although the money would easily do.
    BarsInPlay(4);
    ASSERT_FALSE(Interactable(Type::Quantity));
    Tap(Type::Quantity);
    EXPECT_EQ(Data(Type::Quantity).UpgradeCount(), 0);
    EXPECT_EQ(Money(), 1000000);
    EXPECT_FALSE(NoticeShown()) << "a greyed button is not a refused purchase";
    // The tap never becomes a purchase attempt, which sets it apart from a refusal, where an entry
    // is written and the notice appears.
    EXPECT_TRUE(journal->attempts.empty());
}

TEST_F(UpgradeButtonsTest, AMaxedUpgradeShowsMaxAndATapSpendsNothing) {
    Game::Morvane::UpgradableData& speed = Data(Type::Speed);
    // One level below the maximum, so that the next purchase is the last. Setting the count alone
    // notifies nobody.
    speed.SetUpgradeCount(speed.maxUpgradeCount - 1);
    speed.OnUpgrade.Invoke();  // as a reset would, so the button rewrites its texts
    EXPECT_NE(CostText(Type::Speed), "MAX");
    engine::Transform* badge = Button(Type::Speed)->transform()->Find("MaxBadge");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->gameObject()->activeInHierarchy());
    // Twice the last price: one half pays for the final level and the other keeps the button lit,
    // so that the later tap can reach it.
    GiveMoney(speed.IntUpgradeCost() * 2);
    Tap(Type::Speed);
    EXPECT_EQ(CostText(Type::Speed), "MAX");
    EXPECT_EQ(LevelText(Type::Speed), "LEVEL " + std::to_string(speed.maxUpgradeCount));
    // The texts change within the tap's own frame, but the badge is given one more frame before it
    // is checked.
    game->Step(kFrame);
    EXPECT_TRUE(badge->gameObject()->activeInHierarchy());
    // Reads the badge's own flag, so a hidden parent could not make this pass by accident.
    EXPECT_FALSE(Button(Type::Income)->transform()->Find("MaxBadge")->gameObject()->activeSelf());

    std::int32_t money = Money();
    ASSERT_TRUE(Interactable(Type::Speed)) << "still covered by its last price";
    // A tap on the badge reaches the button beneath it.
    TapAt(static_cast<engine::RectTransform*>(badge)->screenPosition());
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(speed.UpgradeCount(), speed.maxUpgradeCount);
    EXPECT_EQ(CostText(Type::Speed), "MAX");
    // The attempt is recorded with an outcome of its own. It is not a refusal for lack of money,
    // so no notice is shown.
    EXPECT_EQ(journal->attempts.back().outcome, PurchaseOutcome::Maxed);
    EXPECT_FALSE(NoticeShown());
}

TEST_F(UpgradeButtonsTest, ReEnabledButtonsBuyOncePerTap) {
    // Every enabling adds listeners and every disabling must take them away. If they piled up,
    // there would be four click listeners after three rounds, and one tap could buy several
    // levels.
    for (int i = 0; i < 3; ++i) {
        Button(Type::Speed)->set_enabled(false);
        Button(Type::Speed)->set_enabled(true);
    }
    EXPECT_EQ(Button(Type::Speed)->button->onClick.count(), 1u);
    EXPECT_EQ(Data(Type::Speed).OnUpgrade.count(), 2u) << "cost and level, once each";
    // Enough for several purchases, so that extra listeners would show in the level and not be
    // hidden by a lack of money.
    GiveMoney(1000000);
    Tap(Type::Speed);
    EXPECT_EQ(Data(Type::Speed).UpgradeCount(), 1);
}

TEST_F(UpgradeButtonsTest, TheBarsWordIsHeardOnlyWhileTheControllerIsEnabled) {
    GiveMoney(1000000);
    BarsInPlay(1);
    hud.controller->set_enabled(false);
    // Spoken while the controller is off, so it still holds the word given for one bar: add
    // allowed, merge not.
    BarsInPlay(4);
    EXPECT_TRUE(hud.controller->canAdd());
    EXPECT_FALSE(hud.controller->canMerge());
    hud.controller->set_enabled(true);
    // The missed word is not replayed on enabling, so the test has to say it again.
    BarsInPlay(4);
    EXPECT_FALSE(Interactable(Type::Quantity));
    EXPECT_TRUE(Interactable(Type::Merge));

    game->Destroy(hud.panel->gameObject());
    // Gives the engine a frame to carry out the destruction before the callbacks are used again.
    game->Step(kFrame);
    BarsInPlay(1);  // the manager may outlive the HUD: its word then goes nowhere
}

}  // namespace
}  // namespace economy_test
