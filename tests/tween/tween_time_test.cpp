// Which clock a tween follows: its own time scale, game or real time, and the update modes.
#include "tween/tween_fixture.h"

namespace {

using engine::UpdateMode;
using tween_test::Lines;
using tween_test::TweenTest;

TEST_F(TweenTest, OwnTimeScaleSpeedsTweenAndDelayAndChangesMidRun) {
    float early = 0;
    Tween(4, 1, &early).SetTimeScale(2).SetDelay(0.5f);
    engine::Tween tween = Tween(4, 1);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FLOAT_EQ(early, 0);  // the doubled clock has just used up the delay
    tween.SetTimeScale(0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 1.5f);
    EXPECT_FLOAT_EQ(early, 2);
    tween.SetTimeScale(3);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 4);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, GameTimeTweensFollowTheEngineTimeScaleAndRealTimeOnesDoNot) {
    float real = 0;
    Tween(1, 1, &real).SetUpdate(true);
    Tween(1, 1);
    bool called = false;
    tweens.DelayedCall(
        0.5f, [&called] { called = true; }, true);

    game.clock().timeScale = 0.5f;
    Frames(2);
    EXPECT_TRUE(called);
    EXPECT_FLOAT_EQ(real, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.25f);

    game.clock().timeScale = 0;  // paused game: only real time moves
    Frames(2);
    EXPECT_FLOAT_EQ(real, 1);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenTest, ManualTweensMoveOnlyWhenUpdatedByHand) {
    float real = 0;
    Tween(1, 1).SetUpdate(UpdateMode::Manual);
    Tween(1, 1, &real).SetUpdate(UpdateMode::Manual, true);
    Frames(4);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(real, 0);

    tweens.ManualUpdate(0.5f, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FLOAT_EQ(real, 0.25f);
}

TEST_F(TweenTest, DefaultUpdateModeManualHandsEveryNewTweenToTheGame) {
    // What the game's tween updater does at set-up, and then every frame.
    tweens.defaults().updateMode = UpdateMode::Manual;
    Tween(1, 1);
    float timer = 0;
    tweens.DelayedCall(
        0.5f, [&timer] { timer = 1; }, true);
    Frames(1);
    EXPECT_EQ(value, 0);
    game.clock().timeScale = 2;
    for (int frame = 0; frame < 2; ++frame) {
        game.Step(kFrame);
        tweens.ManualUpdate(game.clock().deltaTime, game.clock().unscaledDeltaTime);
    }
    EXPECT_EQ(value, 1);
    EXPECT_EQ(timer, 1);
}

TEST_F(TweenTest, LateAndFixedTweensAdvanceFromTheirOwnHooks) {
    float late = 0, fixed = 0;
    Tween(1, 1, &late).SetUpdate(UpdateMode::Late);
    Tween(1, 1, &fixed).SetUpdate(UpdateMode::Fixed);
    game.clock().fixedDeltaTime = 0.0625f;
    Frames(1);
    EXPECT_FLOAT_EQ(late, 0.25f);
    EXPECT_FLOAT_EQ(fixed, 0.25f);  // four fixed steps
    game.clock().timeScale = 0.5f;
    Frames(1);
    EXPECT_FLOAT_EQ(late, 0.375f);
    EXPECT_FLOAT_EQ(fixed, 0.375f);  // two fixed steps of scaled time
}

}  // namespace
