/*
 * Covers the upgrades' data: price and its text, level count and maximum, the effect of a level,
 * saving and loading, and the easing settings behind the price curves. Most tests build an upgrade
 * by hand with known curves, so the expected numbers can be worked out on paper. The saving and
 * price-rise tests use the game's own data instead, the former across a restart.
 */
#include <gtest/gtest.h>

#include "foundation/saves/save_utility.h"

#include <filesystem>
#include <string>
#include <vector>

#include "economy/morvane_data.h"
#include "economy/text_counter.h"
#include "foundation/saves/save_utility.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween/tween_manager.h"
#include "support/game_fixture.h"

namespace {

using Game::Morvane::AddData;
using Game::Morvane::IncomeUpgradeData;
using Game::Morvane::SpeedData;
using Morvane::UpgradeType;

using UpgradeTest = test_support::GameFixture;

// An upgrade whose every count costs `cost`.
AddData Costing(float cost, int maxCount = 10) {
    AddData data;
    data.UpgradeType = UpgradeType::Quantity;
    data.maxUpgradeCount = maxCount;
    // A flat curve makes the price independent of the level, so a test can choose the price
    // directly.
    data.upgradeCostIncrease.customEase = engine::KeyframedCurve::Flat(cost, 0, 100);
    return data;
}

// The price on a button and the money counter write an amount the same way, also where a float
// reading of the thousands rounds twice (10,000,046 is 10000.05 to seven digits).
TEST_F(UpgradeTest, CostTextReadsAsTheMoneyCounter) {
    struct Case {
        float cost;
        const char* text;
    };
    // The price is cut to a whole number before it is written, so 999.9 reads $999, and it is held
    // at the int maximum, so 3e9 reads $2147484K.
    for (Case c :
         {Case{0, "$0"}, Case{999.9f, "$999"}, Case{1000, "$1K"}, Case{1500, "$1.5K"},
          Case{12345, "$12.3K"}, Case{12360, "$12.4K"}, Case{999949, "$999.9K"},
          Case{999950, "$1000K"}, Case{1000000, "$1000K"}, Case{9999950, "$10000K"},
          Case{10000044, "$10000K"}, Case{10000045, "$10000K"}, Case{10000046, "$10000.1K"},
          Case{10000050, "$10000.1K"}, Case{1e9f, "$1000000K"}, Case{3e9f, "$2147484K"}}) {
        AddData data = Costing(c.cost);
        EXPECT_EQ(data.UpgradeCostText(), c.text) << c.cost;
        // Compares the two writers with each other as well, so that a change to one of them alone
        // is noticed.
        EXPECT_EQ(data.UpgradeCostText(),
                  Core::VN_CoinSystem_TextCounter::CoinTextMaker(data.IntUpgradeCost()))
            << c.cost;
    }
}

TEST_F(UpgradeTest, MaxedAtTheMaximumAndNeverBeyond) {
    AddData data = Costing(10, 10);
    int heard = 0;
    data.OnUpgrade.AddListener([&] { ++heard; });
    // Setting the count does not notify listeners. That is why the two Upgrade calls below account
    // for both notifications, and Reset for the third.
    data.SetUpgradeCount(9);
    EXPECT_FALSE(data.UpgradeMaxed());
    EXPECT_FLOAT_EQ(data.UpgradePercent(), 90);
    data.Upgrade();
    EXPECT_EQ(data.UpgradeCount(), 10);
    EXPECT_TRUE(data.UpgradeMaxed());
    EXPECT_EQ(data.UpgradeCostText(), "MAX");
    // At the maximum, Upgrade leaves the count alone but still notifies.
    data.Upgrade();
    EXPECT_EQ(data.UpgradeCount(), 10) << "bounded";
    EXPECT_EQ(heard, 2) << "listeners hear every purchase, also at the maximum";
    data.Reset();
    EXPECT_EQ(data.UpgradeCount(), 0);
    EXPECT_EQ(heard, 3);
    EXPECT_EQ(data.UpgradePercentSuffix(), "/10");
}

TEST_F(UpgradeTest, EffectsAddTheirBonusCurves) {
    SpeedData speed;
    speed.knifeBaseSpeed = 1;
    speed.speedIncreaseAmount = 0.5f;
    speed.speedExtraIncreaseAmount.customEase = engine::KeyframedCurve::Flat(2.7f, 0, 10);
    IncomeUpgradeData income;
    income.UpgradeType = UpgradeType::Income;
    income.baseIncome = 1;
    income.incomeIncreaseAmount = 0.5f;
    income.incomeExtraIncreaseAmount.customEase = engine::KeyframedCurve::Flat(2.7f, 0, 10);
    speed.SetUpgradeCount(3);
    income.SetUpgradeCount(3);
    // At level 3 the speed is 1 + 3 * 0.5 + 2.7 = 5.2, while the income adds only the whole part
    // of its bonus: 1 + 1.5 + 2 = 4.5.
    EXPECT_FLOAT_EQ(speed.ActiveSpeed(), 1 + 1.5f + 2.7f) << "the speed bonus is not rounded";
    EXPECT_FLOAT_EQ(income.ActiveIncome(), 1 + 1.5f + 2) << "the income bonus is truncated";
}

TEST_F(UpgradeTest, StandardEaseHasNoValue) {
    AddData data = Costing(5);
    // Without the custom curve there is nothing to read a price from. The result is -1 with a
    // logged message, and the text writer passes the negative number through as it is.
    data.upgradeCostIncrease.UseCustom = false;
    // Must exist before the price is read, or the message would be missed.
    engine::log::Capture log;
    EXPECT_EQ(data.IntUpgradeCost(), -1);
    EXPECT_EQ(data.UpgradeCostText(), "$-1");
    EXPECT_TRUE(log.Contains("Apply value for Tween eases is not functional. Use custom instead."));
}

TEST_F(UpgradeTest, EveryPurchaseIsSavedUnderTheUpgradesName) {
    auto& data = MorvaneDataSo::MorvanesData().morvaneData;
    EXPECT_EQ(data.speed.UpgradeCount(), 0) << "a first run starts at zero";
    data.speed.Upgrade();
    data.speed.Upgrade();
    data.addData.Upgrade();
    // Waits for the queued writes to finish, so that the files can be looked for on disk.
    Core::VN_SavingSystem_SaveUtility::FlushWrites();
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "data" /
                                        "Game.Morvane.Upgrades.UpgradableSaveDataSpeed.save"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "data" /
                                        "Game.Morvane.Upgrades.UpgradableSaveDataQuantity.save"));

    // The counts expected below can only come from the files, because the restart is followed by
    // an explicit Load.
    Restart();
    auto& again = MorvaneDataSo::MorvanesData().morvaneData;
    again.Load();
    EXPECT_EQ(again.speed.UpgradeCount(), 2);
    EXPECT_EQ(again.addData.UpgradeCount(), 1);
    // Never bought, so it must load as zero and not pick up another upgrade's count.
    EXPECT_EQ(again.incomeUpgradeData.UpgradeCount(), 0);
    EXPECT_EQ(MorvaneDataSo::GetUpgradeDataByType(UpgradeType::Quantity), &again.addData);
    // A value outside the four types gives null, so callers with an unchecked type must test the
    // result.
    EXPECT_EQ(MorvaneDataSo::GetUpgradeDataByType(static_cast<UpgradeType>(4)), nullptr);
}

// Walks the shipped price curves. The last count checked is one below the maximum, since nothing
// is sold at the maximum. Starting from zero also demands that the first price is above zero.
TEST_F(UpgradeTest, AuthoredCostsRiseWithEveryPurchase) {
    for (UpgradeType type :
         {UpgradeType::Speed, UpgradeType::Income, UpgradeType::Quantity, UpgradeType::Merge}) {
        auto* upgrade = MorvaneDataSo::GetUpgradeDataByType(type);
        ASSERT_NE(upgrade, nullptr);
        float previous = 0;
        for (int count = 0; count < upgrade->maxUpgradeCount; ++count) {
            // Reads the raw curve before it is cut to a whole number, so a rise smaller than one
            // coin passes here.
            float cost = upgrade->upgradeCostIncrease.ApplyValue(static_cast<float>(count));
            EXPECT_GT(cost, previous) << Morvane::NameOf(type) << " at " << count;
            previous = cost;
        }
    }
}

// Halfway through a one-second tween to 100, the curve gives 0.125 and so about 12.5, while InQuad
// gives 0.5 squared and so about 25. A linear tween would be at 50, so an ease that was not
// applied fails both checks.
TEST_F(UpgradeTest, ApplyEaseShapesATweenByTheCurveOrTheStandardEase) {
    VN_Ease curve;
    curve.customEase =
        engine::KeyframedCurve::Line(0, 0, 1, 0.25f);  // a quarter of the way at most
    VN_Ease standard;
    standard.UseCustom = false;
    standard.baseEase = engine::Ease::InQuad;
    float a = 0, b = 0;
    auto& tweens = game->Subsystem<engine::TweenManager>();
    curve.ApplyEase(tweens.To([&] { return a; }, [&](float v) { a = v; }, 100.0f, 1.0f));
    standard.ApplyEase(tweens.To([&] { return b; }, [&](float v) { b = v; }, 100.0f, 1.0f));
    game->RunFrames(30);  // half a second
    EXPECT_NEAR(a, 12.5f, 1.0f);
    EXPECT_NEAR(b, 25.0f, 1.5f);
}

}  // namespace
