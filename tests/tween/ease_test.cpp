/*
 * Checks the easing curves against one table that holds each ease with its values at the start,
 * the middle and the end. The same table drives the round trip through names and the comparison of
 * each ease's function with Evaluate, so a new row is covered by all three tests. The sine eases
 * are also compared with the standard library along the whole curve.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/ease.h"
#include "platform/math.h"

namespace {

using engine::Ease;

// The middle value may lie outside 0..1: InBack dips to about -0.088 and OutElastic overshoots to
// about 1.016. For the power eases it follows directly, as in InQuint: 0.5 to the fifth is
// 0.03125.
struct EaseCase {
    Ease ease;
    float atStart, atHalf, atEnd;
};

// Values of the standard formulas, worked out independently of ease.cpp.
constexpr EaseCase kCases[] = {
    {Ease::Linear, 0, 0.5f, 1},          {Ease::InSine, 0, 0.2928932f, 1},
    {Ease::OutSine, 0, 0.7071068f, 1},   {Ease::InOutSine, 0, 0.5f, 1},
    {Ease::InQuad, 0, 0.25f, 1},         {Ease::OutQuad, 0, 0.75f, 1},
    {Ease::InOutQuad, 0, 0.5f, 1},       {Ease::InCubic, 0, 0.125f, 1},
    {Ease::OutCubic, 0, 0.875f, 1},      {Ease::InOutCubic, 0, 0.5f, 1},
    {Ease::InQuart, 0, 0.0625f, 1},      {Ease::OutQuart, 0, 0.9375f, 1},
    {Ease::InOutQuart, 0, 0.5f, 1},      {Ease::InQuint, 0, 0.03125f, 1},
    {Ease::OutQuint, 0, 0.96875f, 1},    {Ease::InOutQuint, 0, 0.5f, 1},
    {Ease::InExpo, 0, 0.03125f, 1},      {Ease::OutExpo, 0, 0.96875f, 1},
    {Ease::InOutExpo, 0, 0.5f, 1},       {Ease::InCirc, 0, 0.1339746f, 1},
    {Ease::OutCirc, 0, 0.8660254f, 1},   {Ease::InOutCirc, 0, 0.5f, 1},
    {Ease::InBack, 0, -0.0876975f, 1},   {Ease::OutBack, 0, 1.0876975f, 1},
    {Ease::InOutBack, 0, 0.5f, 1},       {Ease::InElastic, 0, -0.015625f, 1},
    {Ease::OutElastic, 0, 1.015625f, 1}, {Ease::InOutElastic, 0, 0.5f, 1},
    {Ease::InBounce, 0, 0.234375f, 1},   {Ease::OutBounce, 0, 0.765625f, 1},
    {Ease::InOutBounce, 0, 0.5f, 1},
};

TEST(Ease, ValuesAtStartHalfAndEnd) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(std::string(engine::NameOf(c.ease)));
        // The ends are exact: a tween lands precisely on its end value.
        EXPECT_EQ(engine::Evaluate(c.ease, 0), c.atStart);
        // The middle gets a tolerance because the table rounds to seven decimals.
        EXPECT_NEAR(engine::Evaluate(c.ease, 0.5f), c.atHalf, 2e-6f);
        EXPECT_EQ(engine::Evaluate(c.ease, 1), c.atEnd);
        // Outside 0..1 the ends hold.
        EXPECT_EQ(engine::Evaluate(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(engine::Evaluate(c.ease, 1.5f), 1.0f);
    }
}

TEST(Ease, EveryEaseHasItsName) {
    for (const EaseCase& c : kCases) {
        EXPECT_EQ(engine::EaseFromName(engine::NameOf(c.ease)), c.ease);
    }
    // An unknown name gives no value rather than a default ease, and a lower-case spelling counts
    // as unknown.
    EXPECT_EQ(engine::EaseFromName("InOutWobble"), std::nullopt);
    EXPECT_EQ(engine::EaseFromName("linear"), std::nullopt);
}

TEST(Ease, FunctionsAgreeWithEvaluateAndSinesWithTheLibrary) {
    for (int k = 0; k <= 1000; ++k) {
        // Computed from the integer each time, so no rounding error builds up and the last t is
        // exactly 1.
        const float t = static_cast<float>(k) / 1000;
        for (const EaseCase& c : kCases) {
            // Exact equality, as both routes must give the same float; ASSERT stops at the first
            // difference instead of reporting up to 31 for each of 1001 points.
            ASSERT_EQ(engine::EaseFunctionOf(c.ease)(t), engine::Evaluate(c.ease, t));
        }
        EXPECT_NEAR(engine::Evaluate(Ease::InSine, t), 1 - std::cos(t * engine::kPi / 2), 3e-7f);
        EXPECT_NEAR(engine::Evaluate(Ease::OutSine, t), std::sin(t * engine::kPi / 2), 3e-7f);
        EXPECT_NEAR(engine::Evaluate(Ease::InOutSine, t), (1 - std::cos(engine::kPi * t)) / 2,
                    3e-7f);
    }
}

}  // namespace
