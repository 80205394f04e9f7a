#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "economy/coin_hud_fixture.h"
#include "economy/morvane_data.h"
#include "platform/ui/event_system.h"

namespace {

using economy_test::CoinHudTest;
using engine::Vec3;

constexpr Vec3 kCut{1, 0, 2};

// A flight takes 0.3 s: it lands in the 18th frame after the collect.
constexpr int kFlightFrames = 18;

TEST_F(CoinHudTest, ACollectFliesAnIconThatHandsItsCoinsToTheCounterWhichSavesThem) {
    Frames(30);  // the pool is made, and the hand-over clock has run past its interval
    EXPECT_EQ(AllIcons(), 150);
    EXPECT_EQ(CounterText(), "$0");

    Collect(kCut, 3);
    ASSERT_EQ(FlyingIcons(), 1);
    engine::GameObject* icon = nullptr;
    for (const auto& child : hud.counterRect->gameObject()->children()) {
        icon = child->activeSelf() ? child.get() : icon;
    }
    auto* iconRect = static_cast<engine::RectTransform*>(icon->transform());
    Vec3 start = camera->WorldToScreenPoint(kCut);
    EXPECT_NEAR(iconRect->screenPosition().x, start.x, 0.01f);
    EXPECT_NEAR(iconRect->screenPosition().y, start.y, 0.01f);
    // Sized as the authored share of the counter.
    float share = hud.collect->iconSizeFactor;
    EXPECT_NEAR(iconRect->rect().width, hud.counterRect->rect().width * share, 1e-3f);
    EXPECT_NEAR(iconRect->rect().height, hud.counterRect->rect().height * share, 1e-3f);

    Frames(kFlightFrames - 1);
    EXPECT_EQ(FlyingIcons(), 1) << "still on its way";
    EXPECT_TRUE(spy->handOvers.empty());
    Frames(1);
    EXPECT_EQ(FlyingIcons(), 0) << "landed and back in the pool";
    EXPECT_TRUE(spy->handOvers.empty()) << "handed over on the next frame";
    EXPECT_EQ(coins->TotalCoins(), 0);

    Frames(1);
    ASSERT_EQ(spy->handOvers.size(), 1u);
    EXPECT_EQ(spy->handOvers[0].coins, 3);
    EXPECT_EQ(coins->TotalCoins(), 3) << "added with saving on";
    EXPECT_EQ(coins->coinsInCache, 0);
    EXPECT_EQ(Core::VN_Coinsystem_CoinManager::ReadCoins(), 3);
    EXPECT_EQ(hud.counter->speedCalculator.targetValue, 3);
    Frames(60);
    EXPECT_EQ(CounterText(), "$3");
    EXPECT_EQ(AllIcons(), 150) << "no icon was made during play";
}

TEST_F(CoinHudTest, CounterGlidesToTheNewMoney) {
    Frames(30);
    Collect(kCut, 1000);
    Frames(kFlightFrames + 1);
    ASSERT_EQ(coins->TotalCoins(), 1000);
    std::vector<std::string> shown;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        if (shown.empty() || shown.back() != CounterText()) {
            shown.push_back(CounterText());
        }
    }
    EXPECT_GT(shown.size(), 3u) << "passes through values on its way";
    EXPECT_EQ(shown.back(), "$1K");
}

TEST_F(CoinHudTest, HandOversComeAtMostOncePerIntervalWhileMoneyKeepsArriving) {
    Frames(30);
    // A cut every other frame for two seconds, two coins each.
    int sent = 0;
    for (int i = 0; i < 120; ++i) {
        if (i % 2 == 0) {
            Collect(kCut, 2);
            sent += 2;
        }
        Frames(1);
    }
    Frames(kFlightFrames + 20);
    EXPECT_EQ(spy->Total(), sent);
    EXPECT_EQ(coins->TotalCoins(), sent);
    EXPECT_EQ(Core::VN_Coinsystem_CoinManager::ReadCoins(), sent);
    ASSERT_GE(spy->handOvers.size(), 6u);
    for (std::size_t i = 1; i < spy->handOvers.size(); ++i) {
        EXPECT_GE(spy->handOvers[i].frame - spy->handOvers[i - 1].frame, 18)
            << "at least 0.3 s between two hand-overs";
    }
}

TEST_F(CoinHudTest, ACollectOfNoCoinsStillFliesAndHandsOverNothing) {
    Frames(30);
    Collect(kCut, 0);
    EXPECT_EQ(FlyingIcons(), 1);
    Frames(kFlightFrames + 1);
    ASSERT_EQ(spy->handOvers.size(), 1u);
    EXPECT_EQ(spy->handOvers[0].coins, 0);
}

// A slice's coins, collected in one frame at one row, leave one after another on bows of
// their own: a few frames on no two are at one place, the last still wait at their cuts, and all
// of them land with their coins within the longest wait after one flight.
TEST_F(CoinHudTest, CoinsCollectedTogetherFlyAsALooseStream) {
    Frames(30);
    for (int i = 0; i < 8; ++i) {
        Collect({kCut.x + 0.3f * static_cast<float>(i), kCut.y, kCut.z}, 1);
    }
    Frames(5);
    std::vector<engine::Vec2> at;
    for (const auto& child : hud.counterRect->gameObject()->children()) {
        if (child->activeSelf()) {
            at.push_back(static_cast<engine::RectTransform*>(child->transform())->screenPosition());
        }
    }
    ASSERT_EQ(at.size(), 8u);
    for (std::size_t i = 0; i < at.size(); ++i) {
        for (std::size_t j = i + 1; j < at.size(); ++j) {
            EXPECT_GT((at[i] - at[j]).Length(), 3.0f) << "coins " << i << " and " << j;
        }
    }
    int waiting = 0;
    for (int i = 0; i < 8; ++i) {
        Vec3 cut =
            camera->WorldToScreenPoint({kCut.x + 0.3f * static_cast<float>(i), kCut.y, kCut.z});
        waiting += static_cast<int>(std::count_if(at.begin(), at.end(), [&](engine::Vec2 p) {
            return (p - engine::Vec2{cut.x, cut.y}).Length() < 0.01f;
        }));
    }
    EXPECT_GT(waiting, 0) << "the last collected have left with the first";
    EXPECT_LT(waiting, 8) << "none has left";

    int frames = static_cast<int>(
        std::ceil((hud.collect->flightSeconds + hud.collect->maxStaggerSeconds) * 60));
    Frames(frames + 2);
    EXPECT_EQ(FlyingIcons(), 0);
    EXPECT_EQ(spy->Total(), 8);
}

// A bought Income level shows on the money: a coin that leaves just after it flies larger, one
// that leaves once the moment has passed is of its own size again.
TEST_F(CoinHudTest, AnIncomePurchaseGrowsTheCoinsThatFlyNext) {
    Frames(30);
    auto* income = MorvaneDataSo::GetUpgradeDataByType(Morvane::UpgradeType::Income);
    ASSERT_NE(income, nullptr);
    auto flyingScale = [&] {
        float scale = 0;
        for (const auto& child : hud.counterRect->gameObject()->children()) {
            scale = child->activeSelf() ? child->transform()->localScale().y : scale;
        }
        return scale;
    };
    Collect(kCut, 1);
    EXPECT_FLOAT_EQ(flyingScale(), 1) << "before the purchase";
    Frames(kFlightFrames + 2);

    income->Upgrade();
    Frames(1);
    Collect(kCut, 1);
    EXPECT_GT(flyingScale(), 1 + 0.8f * (hud.collect->grownScale - 1));
    Frames(static_cast<int>(hud.collect->growSeconds * 60) + 2);
    Collect(kCut, 1);
    EXPECT_FLOAT_EQ(flyingScale(), 1);
}

// With the authored limits: up to 41 flights fly freely, then one collect in four flies, and
// above 150 in the air none; the money of every collect arrives all the same.
TEST_F(CoinHudTest, HeavyCuttingThinsAndThenStopsFlightsButCountsAllTheMoney) {
    Frames(30);
    std::vector<int> inAirAfter;
    for (int i = 0; i < 600; ++i) {
        Collect(kCut, 1);
        inAirAfter.push_back(hud.collect->activeTweensCount);
    }
    EXPECT_EQ(inAirAfter[40], 41) << "the 41st still flies: 40 in the air is not above the limit";
    EXPECT_EQ(inAirAfter[41], 41) << "thinned from here";
    EXPECT_EQ(inAirAfter[43], 41);
    EXPECT_EQ(inAirAfter[44], 42) << "the fourth thinned collect flies";
    EXPECT_EQ(inAirAfter[48], 43);
    EXPECT_EQ(inAirAfter.back(), 151) << "stopped above 150";
    EXPECT_EQ(FlyingIcons(), 151);
    EXPECT_EQ(AllIcons(), 170) << "an empty pool grew by 20";

    Frames(1);
    ASSERT_EQ(spy->handOvers.size(), 1u);
    EXPECT_EQ(spy->handOvers[0].coins, 600 - 151) << "what did not fly is handed over at once";
    Frames(kFlightFrames + 20);
    EXPECT_EQ(spy->Total(), 600);
    EXPECT_EQ(coins->TotalCoins(), 600);
    EXPECT_EQ(FlyingIcons(), 0);
}

TEST_F(CoinHudTest, ThinningFollowsTheLimitsExactly) {
    Frames(1);
    hud.collect->efficientLimit = 3;
    hud.collect->efficientTweenCount = 2;
    hud.collect->tweenLimit = 6;
    std::string flew;
    int before = 0;
    for (int i = 0; i < 14; ++i) {
        Collect(kCut, 1);
        flew += hud.collect->activeTweensCount > before ? 'F' : '.';
        before = hud.collect->activeTweensCount;
    }
    EXPECT_EQ(flew, "FFFF.F.F.F....");
}

TEST_F(CoinHudTest, WithoutACameraTheMoneyArrivesWithoutAFlight) {
    Frames(30);
    camera->gameObject()->SetActive(false);
    Collect(kCut, 5);
    EXPECT_EQ(FlyingIcons(), 0);
    Frames(1);
    EXPECT_EQ(spy->Total(), 5);
    EXPECT_EQ(coins->TotalCoins(), 5);
}

TEST_F(CoinHudTest, HugeCollectsHandOverTheLargestMoneyInsteadOfWrapping) {
    Frames(30);
    camera->gameObject()->SetActive(false);
    Collect(kCut, INT_MAX);
    Collect(kCut, INT_MAX);
    Frames(1);
    ASSERT_EQ(spy->handOvers.size(), 1u);
    EXPECT_EQ(spy->handOvers[0].coins, INT_MAX);
    EXPECT_EQ(coins->TotalCoins(), INT_MAX);
    Frames(120);
    EXPECT_EQ(CounterText(), "$2147484K");
}

TEST_F(CoinHudTest, FlyingCoinsDoNotSwallowTaps) {
    Frames(30);
    Collect(kCut, 1);
    Frames(5);
    engine::GameObject* icon = nullptr;
    for (const auto& child : hud.counterRect->gameObject()->children()) {
        icon = child->activeSelf() ? child.get() : icon;
    }
    ASSERT_NE(icon, nullptr);
    engine::Vec2 onIcon = static_cast<engine::RectTransform*>(icon->transform())->screenPosition();
    EXPECT_TRUE(engine::EventSystem::current()->RaycastAll(onIcon).empty());
}

// A win's reward waits unbanked; the next hand-over, saved, banks it along and the counter
// shows both.
TEST_F(CoinHudTest, AHandOverBanksPendingRewardsAlong) {
    Frames(30);
    coins->AddCoins(100, false);
    Frames(30);
    EXPECT_EQ(CounterText(), "$0") << "the counter shows banked coins";
    Collect(kCut, 3);
    Frames(kFlightFrames + 1);
    EXPECT_EQ(coins->TotalCoins(), 103);
    EXPECT_EQ(Core::VN_Coinsystem_CoinManager::ReadCoins(), 103);
    Frames(60);
    EXPECT_EQ(CounterText(), "$103");
}

TEST_F(CoinHudTest, TheCounterStartsOnTheSavedMoney) {
    Core::VN_Coinsystem_CoinManager::WriteCoins(2500);
    Restart();
    Build();
    Frames(1);
    EXPECT_EQ(CounterText(), "$2.5K") << "no glide up from zero at start";
}

}  // namespace
