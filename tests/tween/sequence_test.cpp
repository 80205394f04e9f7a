// Loops of tweens, and sequences: layout, callbacks, loops, speed-based moves inside them.
#include "platform/log.h"
#include "tween/tween_fixture.h"

namespace {

using engine::LoopType;
using engine::Vec3;
using tween_test::Lines;
using tween_test::TweenTest;

// With half-second frames a one-second loop ends on every second frame. The value goes 0 to 4,
// back to 0 and up to 4 again, so an odd number of loops finishes at the end value. On the last
// frame the step callback comes before the completion.
TEST_F(TweenTest, YoyoLoopsPlayEverySecondLoopBackwardsWithAStepCompleteAtEachEnd) {
    Tween(4, 1).SetLoops(3, LoopType::Yoyo).OnStepComplete(Note("step")).OnComplete(Note("done"));
    const float values[] = {2, 4, 2, 0, 2, 4};
    const Lines lines[] = {{}, {"step"}, {}, {"step"}, {}, {"step", "done"}};
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(frame);
        Frames(1, 0.5f);
        EXPECT_FLOAT_EQ(value, values[frame]);
        EXPECT_EQ(Take(), lines[frame]);
    }
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, RestartLoopsReplayFromTheStartAndEndlessOnesNeverComplete) {
    engine::Tween loop = Tween(4, 1).SetLoops(-1).OnComplete(Note("done"));
    Frames(5);  // 1.25 s: a quarter into the second loop
    EXPECT_FLOAT_EQ(value, 1);
    Frames(40);
    // 45 frames of 0.25 s make 11.25 s, which is 11 whole loops and a quarter.
    EXPECT_EQ(loop.CompletedLoops(), 11);
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_TRUE(Take().empty());
}

// Before the prepend, a runs 0 to 1, b 0 to 0.5 and c 0.25 to 0.5; the interval lasts until 1.5,
// where its callback sits, and d runs 1.5 to 2. PrependInterval then shifts everything by 0.5, so
// the callback inserted at 0.75 fires at 1.25 and the whole lasts 2.5.
TEST_F(TweenTest, SequenceLaysOutAppendJoinInsertIntervalsAndCallbacks) {
    float a = 0, b = 0, c = 0, d = 0;
    auto child = [&](float* v, float duration, const std::string& name) {
        return Tween(1, duration, v)
            .OnStart(Note(name + " start"))
            .OnComplete(Note(name + " done"));
    };
    engine::Sequence sequence = tweens.NewSequence();
    sequence.Append(child(&a, 1, "a"))
        .Join(child(&b, 0.5f, "b"))
        .AppendInterval(0.5f)
        .AppendCallback(Note("interval over"))
        .Insert(0.25f, child(&c, 0.25f, "c"))
        .InsertCallback(0.75f, Note("at 1.25"))
        .Append(child(&d, 0.5f, "d"))
        .PrependInterval(0.5f)
        .OnComplete(Note("sequence done"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);

    // One entry per 0.25 s frame. The order inside an entry counts too: at 2.0 the callback added
    // first fires before d starts.
    const Lines byFrame[] = {{},                            // 0.25
                             {"a start", "b start"},        // 0.5
                             {"c start"},                   // 0.75
                             {"b done", "c done"},          // 1.0
                             {"at 1.25"},                   // 1.25
                             {"a done"},                    // 1.5
                             {},                            // 1.75
                             {"interval over", "d start"},  // 2.0
                             {},                            // 2.25
                             {"d done", "sequence done"}};  // 2.5
    for (const Lines& expected : byFrame) {
        Frames(1);
        EXPECT_EQ(Take(), expected);
    }
    EXPECT_FLOAT_EQ(a + b + c + d, 4);
    EXPECT_FALSE(sequence.IsActive());
}

// The knife's loop: a cut and a return, both speed-based, looping for ever.
TEST_F(TweenTest, EndlessSequenceOfSpeedBasedMovesTimesEachMoveByItsDistance) {
    Vec3 knife{0, 0, 0};
    // SetSpeedBased makes the last argument of To() units per second instead of seconds.
    auto move = [&](Vec3 to, float speed) {
        return tweens.To([&knife] { return knife; }, [&knife](Vec3 v) { knife = v; }, to, speed)
            .SetEase(engine::Ease::Linear)
            .SetSpeedBased();
    };
    engine::Sequence loop = tweens.NewSequence();
    // The knife is still at 0 when both moves are added, so the way back has a length only because
    // its start is read when it begins. The cut takes 3 / 3 = 1 s, the return 3 / 1.5 = 2 s, and
    // one loop 3 s.
    loop.Append(move({3, 0, 0}, 3).OnComplete(Note("cut end")))
        .Append(move({0, 0, 0}, 1.5f).OnComplete(Note("cut start")))
        .OnStepComplete(Note("loop"))
        .SetLoops(-1);

    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(knife.x, 1.5f);  // 3 units a second
    Frames(1, 0.5f);
    EXPECT_EQ(Take(), (Lines{"cut end"}));
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(knife.x, 2.25f);  // back at 1.5 units a second
    EXPECT_FLOAT_EQ(loop.Duration(false), 3);
    Frames(3, 0.5f);
    EXPECT_EQ(Take(), (Lines{"cut start", "loop"}));
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(knife.x, 1.5f);  // the second loop cuts again from the start point
    loop.SetTimeScale(2);            // a speed-up mid-cut, without restarting the loop
    // At double speed 0.25 s plays 0.5 s, which is 1.5 units at 3 a second and brings the knife
    // from 1.5 to 3.
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(knife.x, 3);
    EXPECT_EQ(Take(), (Lines{"cut end"}));
}

// One loop lasts 1 s. At 0.75 s the second tween is halfway to 20; at 1.25 s the first is halfway
// to 10 again while the second has been put back to 0.
TEST_F(TweenTest, RestartLoopPutsTheSequencesTweensBackAtTheirStart) {
    float later = 0;
    engine::Sequence sequence = tweens.NewSequence();
    sequence.Append(Tween(10, 0.5f)).Append(Tween(20, 0.5f, &later)).SetLoops(2);
    Frames(3);
    EXPECT_FLOAT_EQ(later, 10);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_FLOAT_EQ(later, 0);  // waits at its start until the playhead reaches it again
    Frames(3);
    EXPECT_FLOAT_EQ(later, 20);
    EXPECT_FALSE(sequence.IsActive());
}

// The callback sits at 0.5 s of a one-second loop, so it fires at 0.5 s going forward and at 1.5 s
// coming back, and not at the turn at 1 s.
TEST_F(TweenTest, YoyoSequenceFiresItsCallbacksPassingBackwardsToo) {
    engine::Sequence sequence = tweens.NewSequence();
    sequence.Append(Tween(1, 1)).InsertCallback(0.5f, Note("middle")).SetLoops(2, LoopType::Yoyo);
    Frames(2);
    EXPECT_EQ(Take(), (Lines{"middle"}));
    Frames(2);
    EXPECT_TRUE(Take().empty());
    EXPECT_FLOAT_EQ(value, 1);
    Frames(2);
    EXPECT_EQ(Take(), (Lines{"middle"}));
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, NestedSequencePlaysInsideItsParentOnEveryLoop) {
    engine::Sequence inner = tweens.NewSequence();
    inner.Append(Tween(1, 0.5f)).AppendCallback(Note("inner end"));
    engine::Sequence outer = tweens.NewSequence();
    outer.AppendInterval(0.5f).Append(inner).SetLoops(2);
    // Duration() counts the loops: 0.5 s of interval and 0.5 s of the inner sequence, twice.
    EXPECT_FLOAT_EQ(outer.Duration(), 2);
    Frames(4);
    EXPECT_EQ(Take(), (Lines{"inner end"}));
    Frames(1);
    EXPECT_FLOAT_EQ(value, 0);  // back in the interval, the tween at its start
    Frames(3);
    EXPECT_EQ(Take(), (Lines{"inner end"}));
    // The inner sequence ends together with its parent.
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenTest, LoopedDelayedCallRunsAtTheEndOfEveryLoop) {
    int ticks = 0;
    tweens.DelayedCall(0.25f, [&ticks] { ++ticks; }).SetLoops(10);
    Frames(3);
    EXPECT_EQ(ticks, 3);
    // One second covers four more loops of 0.25 s, and each must tick, even with two in one
    // update: 3 + 4 = 7.
    Frames(2, 0.5f);  // two loops end within one update
    EXPECT_EQ(ticks, 7);
    // Another 2.5 s would be enough for ten ticks, but only three loops are left.
    Frames(10);
    EXPECT_EQ(ticks, 10);
}

// Refused changes are logged as warnings and leave the sequence as it was. The second sequence
// stays at length 0, and the first keeps its 1 s instead of growing to 6 when an interval is
// appended after its first frame.
TEST_F(TweenTest, SequenceRefusesChangesOnceStartedAndTweensItCannotTake) {
    engine::log::Capture log;
    engine::Sequence first = tweens.NewSequence();
    engine::Sequence second = tweens.NewSequence();
    engine::Tween move = Tween(1, 1);
    first.Append(move);
    second.Append(move);  // already inside `first`
    first.Append(first);  // into itself
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 2);
    EXPECT_FLOAT_EQ(second.Duration(), 0);

    Frames(1);
    first.AppendInterval(5);
    EXPECT_TRUE(log.Contains("TWEEN: [Sequence] it has started"));
    EXPECT_FLOAT_EQ(first.Duration(), 1);
}

}  // namespace
