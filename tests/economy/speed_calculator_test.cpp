/*
 * Tests the value smoother behind the money counter in its three modes: damped, linear and direct.
 * Each test places the smoother at a start value, gives it a target and advances it with explicit
 * time steps, so no engine or clock is involved. The remaining tests cover conversion to whole
 * numbers and loading of the settings from JSON.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "economy/speed_calculator.h"
#include "platform/resources.h"

namespace {

using Core::SpeedCalculatorType;
using Core::VN_SpeedCalculator;

VN_SpeedCalculator Smoother(SpeedCalculatorType type, float from, float to) {
    VN_SpeedCalculator s;
    s.speedCalculatorType = type;
    // Init sets both the current value and the target, so the target must be assigned after it or
    // it would be overwritten.
    s.Init(from);
    s.targetValue = to;
    return s;
}

// Tries smoothing times against steps from far shorter to far longer than them, because a damped
// step that is long for its smoothing time is where an overshoot would show.
TEST(SpeedCalculator, SmoothDampClosesInWithoutPassingAFixedTarget) {
    for (float smoothTime : {0.02f, 0.1f, 0.5f}) {
        for (float dt : {1 / 120.0f, 1 / 60.0f, 1 / 30.0f, 0.2f, 1.0f}) {
            // Starting from zero, the absolute value lets the same two checks serve both
            // directions.
            for (float to : {1000.0f, -1000.0f}) {
                SCOPED_TRACE("smoothTime " + std::to_string(smoothTime) + ", step " +
                             std::to_string(dt) + ", to " + std::to_string(to));
                VN_SpeedCalculator s = Smoother(SpeedCalculatorType::SmoothDamp, 0, to);
                s.smoothTime = smoothTime;
                float previous = 0;
                // Negative means not settled yet; the first time within half a unit of the target
                // replaces it.
                float settledAt = -1;
                for (float t = dt; t < 20 * smoothTime + 2; t += dt) {
                    s.Step(dt);
                    float v = s.CurrentValue();
                    ASSERT_LE(std::fabs(v), 1000) << "passed the target at " << t;
                    ASSERT_GE(std::fabs(v), std::fabs(previous)) << "turned back at " << t;
                    previous = v;
                    if (settledAt < 0 && s.IsOnTarget(0.5f)) {
                        settledAt = t;
                    }
                }
                EXPECT_EQ(s.CurrentValue(), to) << "lands exactly in the end";
                EXPECT_GT(settledAt, 0);
                // Settling is only seen at the end of a step, hence the extra dt. With a smoothing
                // time of 0.1 and 60 steps a second the limit is about 0.82 s.
                EXPECT_LE(settledAt, 8 * smoothTime + dt);
            }
        }
    }
}

TEST(SpeedCalculator, SmoothDampHeadingInFastLandsOnTheTargetInsteadOfPassingIt) {
    VN_SpeedCalculator s = Smoother(SpeedCalculatorType::SmoothDamp, 0, 1000);
    for (int i = 0; i < 5; ++i) {
        s.Step(1 / 60.0f);
    }
    // Guards the premise: at more than 1000 units a second, one frame would cover over 16 units,
    // far past a target placed one unit ahead.
    ASSERT_GT(s.currentVelocity(), 1000);
    // The target drops just ahead of the value while it races towards it.
    s.targetValue = s.CurrentValue() + 1;
    for (int i = 0; i < 120; ++i) {
        s.Step(1 / 60.0f);
        ASSERT_LE(s.CurrentValue(), s.targetValue) << "step " << i;
    }
    EXPECT_EQ(s.CurrentValue(), s.targetValue);
}

// Both copies cover the same 0.1 s, one in twelve steps and the other in three, and must end at
// the same place.
TEST(SpeedCalculator, SmoothDampDoesNotDependOnTheFrameRate) {
    VN_SpeedCalculator fine = Smoother(SpeedCalculatorType::SmoothDamp, 0, 100);
    VN_SpeedCalculator coarse = fine;
    for (int i = 0; i < 12; ++i) {
        fine.Step(1 / 120.0f);
    }
    for (int i = 0; i < 3; ++i) {
        coarse.Step(1 / 30.0f);
    }
    EXPECT_NEAR(fine.CurrentValue(), coarse.CurrentValue(), 1e-3f);
    // Shows that the comparison was made in mid-flight; two values still at the start or already
    // landed would agree trivially.
    EXPECT_GT(fine.CurrentValue(), 50);
    EXPECT_LT(fine.CurrentValue(), 100);
}

// At speed 40, a step of 0.125 s moves 5 units. The third step would reach 15 and is stopped at
// 12.
TEST(SpeedCalculator, LinearMovesAtItsSpeedAndLandsExactly) {
    VN_SpeedCalculator up = Smoother(SpeedCalculatorType::Linear, 0, 12);
    up.speed = 40;
    up.Step(0.125f);
    EXPECT_FLOAT_EQ(up.CurrentValue(), 5);
    up.Step(0.125f);
    EXPECT_FLOAT_EQ(up.CurrentValue(), 10);
    up.Step(0.125f);
    EXPECT_FLOAT_EQ(up.CurrentValue(), 12) << "a step that reaches lands on the target";

    VN_SpeedCalculator down = Smoother(SpeedCalculatorType::Linear, 10, 0);
    // Speed stays positive on the way down; the direction comes from the target.
    down.speed = 4;
    down.Step(1);
    EXPECT_FLOAT_EQ(down.CurrentValue(), 6);
}

TEST(SpeedCalculator, DirectJumpsAndInitStartsAtRest) {
    VN_SpeedCalculator s = Smoother(SpeedCalculatorType::Direct, 0, 7);
    EXPECT_FALSE(s.IsOnTarget(1));
    // Direct mode ignores the elapsed time, so even a step of zero jumps. A zero step in
    // SmoothDamp, checked below, must leave the value alone.
    s.Step(0);
    EXPECT_EQ(s.CurrentValue(), 7);
    EXPECT_TRUE(s.IsOnTarget(0.001f));

    VN_SpeedCalculator smooth = Smoother(SpeedCalculatorType::SmoothDamp, 0, 100);
    smooth.Step(1 / 60.0f);
    smooth.Step(0);
    float afterStep = smooth.CurrentValue();
    smooth.Step(0);
    EXPECT_EQ(smooth.CurrentValue(), afterStep) << "no time, no movement";
    // Without an argument, Init moves the value onto the current target and clears the velocity,
    // so no leftover motion carries it away in the next step.
    smooth.Init();
    EXPECT_EQ(smooth.CurrentValue(), 100);
    EXPECT_EQ(smooth.currentVelocity(), 0);
    smooth.Step(1 / 60.0f);
    EXPECT_EQ(smooth.CurrentValue(), 100) << "on its target at rest, it stays";
}

TEST(SpeedCalculator, WholeValuesRoundHalfToEvenWithinTheMoneyRange) {
    struct Case {
        float value;
        int whole;
    };
    // INT_MAX has no exact float; 2147483648 is the nearest one and already lies outside int,
    // where a plain cast would be undefined. Such values are held at the limits, and NaN becomes
    // 0.
    for (Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{-2.5f, -2}, Case{999.5f, 1000},
                   Case{2.49f, 2}, Case{1e10f, INT_MAX}, Case{2147483648.0f, INT_MAX},
                   Case{-1e10f, INT_MIN}, Case{NAN, 0}}) {
        VN_SpeedCalculator s;
        s.Init(c.value);
        EXPECT_EQ(s.CurrentValueInt(), c.whole) << c.value;
        EXPECT_EQ(s.TargetValueInt(), c.whole) << c.value;
    }
}

TEST(SpeedCalculator, ReadsItsModeByName) {
    // The file name travels with the reader so that an error can say which asset was wrong.
    auto file = std::make_shared<const std::string>("Test.json");
    nlohmann::json node = {{"speedCalculatorType", "Linear"}, {"smoothTime", 0.2}, {"speed", 9}};
    VN_SpeedCalculator s;
    ReadAsset(engine::AssetReader(node, file, ""), s);
    EXPECT_EQ(s.speedCalculatorType, SpeedCalculatorType::Linear);
    EXPECT_FLOAT_EQ(s.smoothTime, 0.2f);
    EXPECT_FLOAT_EQ(s.speed, 9);

    // An unknown name must throw instead of falling back to some mode, and the error must carry
    // both the file and the offending word. The failure after the read is reached only when
    // nothing was thrown.
    node["speedCalculatorType"] = "Bouncy";
    try {
        ReadAsset(engine::AssetReader(node, file, ""), s);
        ADD_FAILURE() << "an unknown mode was read";
    } catch (const engine::ResourceError& e) {
        EXPECT_EQ(e.file(), "Test.json");
        EXPECT_NE(std::string(e.what()).find("Bouncy"), std::string::npos) << e.what();
    }
}

}  // namespace
