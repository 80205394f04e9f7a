// What a single tween writes: each value type, start values, eases, relative, speed-based and
// punch tweens.
#include <cmath>

#include "tween/tween_fixture.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;
using tween_test::TweenTest;

// Angle() loses precision near zero; the dot product does not.
bool SameRotation(Quat a, Quat b) {
    return std::fabs(engine::Dot(a, b)) > 1 - 1e-6f;
}

template <class T>
engine::Tween Linear(engine::TweenManager& tweens, T* v, T end, float duration) {
    return tweens.To([v] { return *v; }, [v](T x) { *v = x; }, end, duration).SetEase(Ease::Linear);
}

TEST_F(TweenTest, EachTypeIsHalfwayAtHalfTimeAndExactAtTheEnd) {
    int count = 0;
    Vec2 anchor{0, 0};
    Vec3 place{1, 1, 1};
    Quat turn = Quat::Identity();
    Color tint{1, 1, 1, 1};
    Tween(8, 1);
    Linear(tweens, &count, 10, 1.0f);
    Linear(tweens, &anchor, Vec2{4, -2}, 1.0f);
    Linear(tweens, &place, Vec3{3, 1, -1}, 1.0f);
    Linear(tweens, &turn, Quat::AngleAxis(90, Vec3::Up()), 1.0f);
    Linear(tweens, &tint, Color{0, 0, 0, 0}, 1.0f);

    Frames(2);
    EXPECT_FLOAT_EQ(value, 4);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(anchor, (Vec2{2, -1}));
    EXPECT_EQ(place, (Vec3{2, 1, 0}));
    EXPECT_NEAR(engine::Angle(turn, Quat::Identity()), 45, 1e-3f);
    EXPECT_EQ(tint, (Color{0.5f, 0.5f, 0.5f, 0.5f}));

    Frames(2);
    EXPECT_EQ(value, 8);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(anchor, (Vec2{4, -2}));
    EXPECT_EQ(place, (Vec3{3, 1, -1}));
    EXPECT_TRUE(SameRotation(turn, Quat::AngleAxis(90, Vec3::Up())));
    EXPECT_EQ(tint, (Color{0, 0, 0, 0}));
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, IntTweensRoundToTheNearestWholeNumber) {
    int counter = 0;
    Linear(tweens, &counter, 3, 1.0f);
    Frames(1);  // 0.75 of a count
    EXPECT_EQ(counter, 1);
    Frames(1);  // 1.5
    EXPECT_EQ(counter, 2);
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStartsNotWhenMade) {
    Tween(10, 1).SetDelay(0.5f);
    value = 6;  // moved before the tween's first update
    Frames(1);
    value = 2;  // still in the delay
    Frames(3);  // 0.5 s into the tween
    EXPECT_FLOAT_EQ(value, 6);
}

TEST_F(TweenTest, DefaultEaseIsTakenWhenTheTweenIsMade) {
    auto plain = [this](float* v) {
        return tweens.To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f);
    };
    float byLibraryDefault = 0, byChangedDefault = 0;
    plain(&byLibraryDefault);
    tweens.defaults().ease = Ease::InQuad;
    plain(&byChangedDefault);
    Frames(2);
    EXPECT_FLOAT_EQ(byLibraryDefault, 0.75f);  // out-quad at half time
    EXPECT_FLOAT_EQ(byChangedDefault, 0.25f);
}

TEST_F(TweenTest, CurveEaseMapsProgressThroughTheCurve) {
    // Goes to twice the distance by half time, and back to the end.
    engine::KeyframedCurve overshoot({{0, 0, 4, 4}, {0.5f, 2, 0, 0}, {1, 1, -2, -2}});
    Tween(10, 1).SetEase(overshoot);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 20);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTest, RelativeTweensGoByTheAmountFromWhereTheyStart) {
    Vec3 place{1, 2, 3};
    Linear(tweens, &place, Vec3{0, 5, 0}, 1.0f).SetRelative().SetDelay(0.25f);
    place = {0, 1, 0};  // where it is when the tween starts counts
    Frames(5);
    EXPECT_EQ(place, (Vec3{0, 6, 0}));

    Quat turn = Quat::AngleAxis(30, Vec3::Up());
    Linear(tweens, &turn, Quat::AngleAxis(60, Vec3::Up()), 0.5f).SetRelative();
    Frames(2);
    EXPECT_TRUE(SameRotation(turn, Quat::AngleAxis(90, Vec3::Up())));
}

TEST_F(TweenTest, SpeedBasedDurationsFollowTheDistanceAtTheStart) {
    float distance = 1;
    Vec3 place{0, 0, 0};
    Quat turn = Quat::Identity();
    Color tint{0, 0, 0, 0};
    engine::Tween floats = Tween(7, 3).SetSpeedBased();  // 6 at 3 a second
    engine::Tween moves = Linear(tweens, &place, Vec3{3, 4, 0}, 5.0f).SetSpeedBased();
    engine::Tween turns =
        Linear(tweens, &turn, Quat::AngleAxis(90, Vec3::Right()), 45.0f).SetSpeedBased();
    engine::Tween fades = Linear(tweens, &tint, Color{0, 0, 0, 1}, 0.5f).SetSpeedBased();
    engine::Tween still = Linear(tweens, &distance, 1.0f, 10.0f).SetSpeedBased();
    value = 1;
    EXPECT_EQ(floats.Duration(), 0);  // unknown until it starts

    Frames(1);
    EXPECT_FLOAT_EQ(floats.Duration(), 2);
    EXPECT_FLOAT_EQ(moves.Duration(), 1);
    EXPECT_NEAR(turns.Duration(), 2, 1e-3f);
    EXPECT_FLOAT_EQ(fades.Duration(), 2);
    EXPECT_FALSE(still.IsActive());  // no distance: done at its first update

    Frames(3);
    EXPECT_FALSE(moves.IsActive());
    EXPECT_TRUE(floats.IsActive());
    Frames(4);
    EXPECT_FALSE(floats.IsActive());
    EXPECT_EQ(value, 7);
}

TEST_F(TweenTest, PunchSwingsOutBackPastAndRestsWhereItStarted) {
    Vec3 scale{1, 1, 1};
    // Four swings over a second: out by the punch, back by 3/4 of it times the elasticity,
    // out by 1/2, home.
    tweens
        .Punch([&scale] { return scale; }, [&scale](Vec3 s) { scale = s; }, Vec3{1, 0, 2}, 1.0f, 4,
               0.5f)
        .SetEase(Ease::Linear);
    const Vec3 expected[] = {{2, 1, 3}, {0.625f, 1, 0.25f}, {1.5f, 1, 2}, {1, 1, 1}};
    for (const Vec3& at : expected) {
        Frames(1);
        EXPECT_NEAR(scale.x, at.x, 1e-5f);
        EXPECT_NEAR(scale.z, at.z, 1e-5f);
        EXPECT_EQ(scale.y, 1);
    }
    EXPECT_EQ(engine::PunchSwings(10, 0.14f), 2);  // short punches still go out and back
}

}  // namespace
