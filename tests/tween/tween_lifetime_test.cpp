// Tweens bound to scene objects die with them and never call back into them; nothing runs
// when the engine goes.
#include "tween/tween_fixture.h"

namespace {

using engine::Vec3;
using tween_test::Lines;
using tween_test::TweenTest;

// A bare component for tweens to read and write through a raw pointer, which would dangle if a
// tween reached it after its object is destroyed.
class Gauge : public engine::Component {
  public:
    float level = 0;
};

TEST_F(TweenTest, TransformTweenDiesWithItsObjectWithoutAnotherCallback) {
    engine::GameObject* box = game.CreateObject("box");
    // No SetTarget is needed here: the transform shortcut binds the tween to the object itself.
    engine::Tween move = engine::TweenPosition(*box->transform(), Vec3{4, 0, 0}, 1)
                             .OnUpdate(Note("update"))
                             .OnComplete(Note("complete"))
                             .OnKill(Note("kill"));
    Frames(1);
    game.Destroy(box);
    Frames(1);  // the object goes at the end of this frame, after tweens ran
    // One update before the Destroy call and one in its frame. Death by a lost target is silent,
    // so neither "complete" nor "kill" is written.
    EXPECT_EQ(Take(), (Lines{"update", "update"}));
    Frames(4);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(move.IsActive());
    move.Complete();
    move.Kill(true);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TweenTest, BoundGetterSetterAndDelayedCallsAreNeverReachedOnceTheTargetIsGone) {
    Gauge* gauge = game.CreateObject("gauge")->AddComponent<Gauge>();
    int touches = 0;
    // The last argument binds the tween to the gauge, since the manager cannot tell what the
    // lambdas capture. Both lambdas count their calls, so any access at all shows in `touches`.
    tweens.To(
        [gauge, &touches] {
            ++touches;
            return gauge->level;
        },
        [gauge, &touches](float v) {
            ++touches;
            gauge->level = v;
        },
        1.0f, 1.0f, gauge);
    // Due in the third frame, while the gauge goes at the end of the second. The same holds for
    // the sequence below, and the five later frames run well past both.
    tweens.DelayedCall(0.75f, Note("show")).SetTarget(gauge);
    engine::Sequence sequence = tweens.NewSequence();
    sequence.AppendInterval(0.75f).AppendCallback(Note("sequence")).SetTarget(gauge);
    Frames(1);
    const int touchesBefore = touches;
    EXPECT_GT(touchesBefore, 0);
    game.Destroy(gauge);
    Frames(5);
    // Only one more touch: the start value was read in the first frame, so a running tween calls
    // just its setter.
    EXPECT_EQ(touches, touchesBefore + 1);  // the frame of the Destroy call still ran
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, SequenceGoesOnWithoutATweenWhoseTargetIsGone) {
    engine::GameObject* box = game.CreateObject("box");
    engine::Sequence sequence = tweens.NewSequence();
    // The sequence has no target of its own; only the first tween is bound to the box. Destroying
    // the box drops that tween and its callback, while the joined tween still fills the second and
    // the closing callback comes on time.
    sequence
        .Append(engine::TweenLocalPosition(*box->transform(), Vec3{1, 0, 0}, 1)
                    .OnComplete(Note("box moved")))
        .Join(Tween(1, 1))
        .AppendCallback(Note("sequence end"));
    Frames(1);
    game.Destroy(box);
    Frames(4);
    EXPECT_EQ(Take(), (Lines{"sequence end"}));
    EXPECT_FLOAT_EQ(value, 1);
}

TEST(TweenEngineLifetime, EndingTheEngineRunsNoCallbacksAndLeavesHandlesInert) {
    int calls = 0;
    // Declared outside the block, as is `calls`, so that both outlive the engine and can show what
    // its end did.
    engine::Tween survivor;
    {
        engine::Engine game;
        auto& tweens = game.Subsystem<engine::TweenManager>();
        engine::GameObject* box = game.CreateObject("box");
        survivor = engine::TweenScale(*box->transform(), 2, 1)
                       .OnKill([&calls] { ++calls; })
                       .OnComplete([&calls] { ++calls; });
        tweens.DelayedCall(0.5f, [&calls] { ++calls; });
        // A quarter second finishes neither the scale tween nor the delayed call, so a count above
        // 0 could only come from the engine's end.
        game.Step(0.25f);
    }
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(survivor.IsActive());
    survivor.Kill(true);

    engine::Engine next;
    float value = 0;
    engine::Tween fresh = next.Subsystem<engine::TweenManager>().To(
        [&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f);
    survivor.Kill();  // same slot number, other engine: untouched
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_EQ(calls, 0);
}

}  // namespace
