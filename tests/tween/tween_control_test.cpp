// Play, pause, restart, rewind, complete and kill: from outside, from inside callbacks, and
// through handles whose tween is gone.
#include "platform/log.h"
#include "tween/tween_fixture.h"

namespace {

using engine::Callback;
using tween_test::Lines;
using tween_test::TweenTest;

// Take() empties the journal, so each expectation lists only what ran since the one before. Half a
// second is two frames: the second is both the last update and the end, and the finished tween is
// then killed without being asked.
TEST_F(TweenTest, CallbacksRunInLifeOrder) {
    Tween(1, 0.5f)
        .OnStart(Note("start"))
        .OnPlay(Note("play"))
        .OnUpdate(Note("update"))
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"start", "play", "update"}));
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"update", "step", "complete", "kill"}));
}

TEST_F(TweenTest, PauseHoldsPlayResumesRewindAndRestartGoBackToTheStart) {
    // The value gains 1 per frame once the half-second delay has used up two frames, so the third
    // frame brings it to 1. OnStart and OnPlay wait for the delay too.
    engine::Tween tween = Tween(4, 1).SetDelay(0.5f).OnStart(Note("start")).OnPlay(Note("play"));
    Frames(3);
    EXPECT_EQ(Take(), (Lines{"start", "play"}));
    tween.Pause();
    Frames(2);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Frames(1);
    EXPECT_FLOAT_EQ(value, 2);
    EXPECT_EQ(Take(), (Lines{"play"}));

    // Rewind writes the start value at once, with no frame in between. It also resets the tween's
    // life, so the next run reports "start" again.
    tween.Rewind();
    EXPECT_FLOAT_EQ(value, 0);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0);  // rewound tweens wait, paused
    tween.Restart(false);       // without its delay: moves at once
    Frames(1);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(Take(), (Lines{"start", "play"}));
    tween.Restart();  // with it: waits half a second first
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(Take(), (Lines{"start"}));  // it was playing: no new OnPlay
}

// The game's speed-up: one reusable real-time timer, restarted on every tap.
TEST_F(TweenTest, ReusableTimerSwitchesOnAtPlayAndOffAtItsEndEvenUnderTimeScale) {
    // The last argument puts the timer on real time, so it needs two frames whatever the game's
    // time scale is. Without SetAutoKill(false) the handle would go dead at the first end and
    // later restarts would do nothing. Pausing it here keeps it silent until the first tap.
    engine::Tween timer =
        tweens.DelayedCall(0.5f, Note("off"), true).SetAutoKill(false).Pause().OnPlay(Note("on"));
    game.clock().timeScale = 0.25f;
    Frames(4);
    EXPECT_TRUE(Take().empty());
    timer.Restart();  // a tap
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"on"}));
    timer.Restart();  // a tap while on: only the countdown starts over
    // This is the second frame since the first tap. Had the second tap not reset the countdown,
    // "off" would come here.
    Frames(1);
    EXPECT_TRUE(Take().empty());
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"off"}));
    EXPECT_TRUE(timer.IsActive());
    EXPECT_TRUE(timer.IsComplete());
    timer.Play();  // complete: only Restart replays it
    Frames(4);
    EXPECT_TRUE(Take().empty());
    timer.Restart();
    Frames(2);
    EXPECT_EQ(Take(), (Lines{"on", "off"}));
}

TEST_F(TweenTest, CompleteJumpsToTheEndWithTheLastCallbacksOnly) {
    // The jump is made from the first of three loops, yet the journal gets one "step" and not
    // three: loops that are skipped do not report.
    engine::Tween looped =
        Tween(4, 1).SetLoops(3).OnStepComplete(Note("step")).OnComplete(Note("done"));
    Frames(1);
    looped.Complete();
    EXPECT_FLOAT_EQ(value, 4);
    EXPECT_EQ(Take(), (Lines{"step", "done"}));
    EXPECT_FALSE(looped.IsActive());

    // An endless tween has no end to jump to, so Complete leaves it playing.
    engine::Tween endless = Tween(1, 1).SetLoops(-1);
    endless.Complete();
    EXPECT_TRUE(endless.IsPlaying());

    // The callback sits at the very start of the sequence, and no frame runs before Complete.
    // Whether it is heard therefore depends only on the argument: by default jumped-over callbacks
    // are skipped, with true they run before OnComplete.
    auto sequenceWithCallback = [&](const char* name) {
        engine::Sequence sequence = tweens.NewSequence();
        sequence.AppendCallback(Note(name)).Append(Tween(1, 1)).OnComplete(Note("sequence done"));
        return sequence;
    };
    sequenceWithCallback("quiet").Complete();
    EXPECT_EQ(Take(), (Lines{"sequence done"}));
    sequenceWithCallback("heard").Complete(true);
    EXPECT_EQ(Take(), (Lines{"heard", "sequence done"}));
}

TEST_F(TweenTest, KillStopsWhereItIsUnlessAskedToComplete) {
    // The second tween gets its own float, since two tweens on `value` would overwrite each other
    // and hide where each one stopped.
    float other = 0;
    engine::Tween stopped = Tween(4, 1).OnComplete(Note("a done")).OnKill(Note("a killed"));
    engine::Tween finished =
        Tween(4, 1, &other).OnComplete(Note("b done")).OnKill(Note("b killed"));
    Frames(1);
    stopped.Kill();
    // Kill(true) writes the end value and runs OnComplete before OnKill. A plain Kill keeps the
    // value reached, 1 after one frame, and runs OnKill alone.
    finished.Kill(true);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FLOAT_EQ(other, 4);
    EXPECT_EQ(Take(), (Lines{"a killed", "b done", "b killed"}));
}

TEST_F(TweenTest, HandleOfAGoneTweenDoesNothingEvenWhenItsSlotIsReused) {
    engine::Tween gone = Tween(1, 0.25f);
    Frames(1);
    ASSERT_FALSE(gone.IsActive());
    float other = 0;
    engine::Tween next = Tween(1, 1, &other);  // takes the freed slot
    gone.Kill();
    gone.Pause();
    gone.Complete();
    // Had either setting reached the new tween in the slot, `other` would stay at 0 or the journal
    // would hold "never".
    gone.SetTimeScale(0).OnUpdate(Note("never"));
    EXPECT_FALSE(gone.IsActive());
    EXPECT_FALSE(gone.IsPlaying());
    EXPECT_EQ(gone.Duration(), 0);
    Frames(1);
    EXPECT_FLOAT_EQ(other, 0.25f);
    EXPECT_TRUE(next.IsActive());
    EXPECT_TRUE(Take().empty());

    // A default-made handle refers to no tween at all and takes the same calls without effect.
    engine::Tween empty;
    empty.Restart();
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, KillsByIdTagAndTargetTakeOnlyTheirOwn) {
    engine::GameObject* box = game.CreateObject("box");
    float a = 0, b = 0, c = 0, d = 0;
    Tween(1, 1, &a).SetId(7);
    Tween(1, 1, &b).SetTag("-12_Show_Animation");
    Tween(1, 1, &c).SetTarget(box).SetId(8);
    tweens.DelayedCall(1, Note("hide")).SetTag("-12_Hide_Animation");
    engine::Sequence sequence = tweens.NewSequence();
    // The appended tween belongs to the sequence, so the tag kill below counts two, tween b and
    // the sequence, and d stops along with its owner.
    sequence.Append(Tween(1, 1, &d)).SetTag("-12_Show_Animation");

    EXPECT_EQ(tweens.KillById(9), 0);
    EXPECT_EQ(tweens.KillById(7), 1);
    EXPECT_EQ(tweens.KillByTag("-12_Show_Animation"), 2);
    EXPECT_EQ(tweens.KillByTarget(box, true), 1);
    EXPECT_FLOAT_EQ(c, 1);  // completed on the way out
    // Only the delayed call is left. Its different tag kept it out of the kills, and it ends by
    // itself within the next four frames.
    EXPECT_EQ(tweens.activeCount(), 1);
    Frames(4);
    EXPECT_EQ(Take(), (Lines{"hide"}));
    // No frame ran before the kills, so these three never left 0.
    EXPECT_EQ(a + b + d, 0);
    EXPECT_EQ(tweens.KillAll(), 0);
}

TEST_F(TweenTest, CallbacksMayKillRestartAndMakeTweens) {
    float second = 0, made = 0;
    // Both handles are declared before the lambda, which captures them by reference. They are
    // assigned before the first frame, so the callback sees the real tweens and not empty handles.
    engine::Tween victim;
    engine::Tween self;
    self = Tween(1, 1).OnUpdate([&] {
        journal.push_back("update");
        self.Kill();
        victim.Kill();  // later in this update's list: never moves
        Tween(1, 1, &made);
    });
    self.OnKill(Note("killed"));
    victim = Tween(1, 1, &second);
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"update", "killed"}));
    EXPECT_EQ(second, 0);
    EXPECT_EQ(made, 0);  // made during the update: first moves in the next
    Frames(1);
    EXPECT_FLOAT_EQ(made, 0.25f);
    EXPECT_TRUE(Take().empty());

    int plays = 0;
    engine::Tween again;
    // Restarting from OnComplete must win over the automatic kill that follows completion. Each
    // run takes two frames, so six frames hold three runs; the third does not restart and the
    // tween goes.
    again = Tween(2, 0.5f).OnComplete([&] {
        if (++plays < 3) {
            again.Restart();
        }
    });
    Frames(6);
    EXPECT_EQ(plays, 3);
    EXPECT_FALSE(again.IsActive());
}

TEST_F(TweenTest, CallbackMayReplaceOrClearItselfWhileItRuns) {
    engine::Tween tween = Tween(1, 1);
    int first = 0, second = 0;
    // The callback swaps out the very function that is running, so that function has to stay alive
    // until it returns. The replacement takes over from the next frame: of three frames, one
    // counts in `first` and two in `second`.
    tween.OnUpdate([&] {
        ++first;
        tween.OnUpdate([&second] { ++second; });
    });
    engine::Tween once = Tween(1, 1, &value);
    once.OnUpdate([&] {
        journal.push_back("once");
        // Clearing with nullptr follows the same rule: the running call finishes, and the two
        // later frames add nothing.
        once.OnUpdate(nullptr);
    });
    Frames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(Take(), (Lines{"once"}));
}

TEST_F(TweenTest, SequenceKilledByItsOwnTweenStopsThereAndThen) {
    engine::Sequence sequence = tweens.NewSequence();
    sequence.Append(Tween(1, 0.25f).OnComplete([&] {
        journal.push_back("first done");
        sequence.Kill();
    }));
    // "after" is due at 0.25 s, the same moment the first tween ends. The kill must therefore stop
    // the sequence in the middle of its update, not just from the next frame on.
    sequence.AppendCallback(Note("after")).Append(Tween(1, 1)).OnKill(Note("sequence killed"));
    Frames(2);
    EXPECT_EQ(Take(), (Lines{"first done", "sequence killed"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, TweenInsideASequenceRefusesItsOwnControls) {
    engine::log::Capture log;
    engine::Tween inner = Tween(1, 1);
    engine::Sequence sequence = tweens.NewSequence();
    sequence.Append(inner);
    inner.Kill();
    inner.Pause();
    // One warning for each refused call. The value of 0.5 below shows that neither the kill nor
    // the pause took effect.
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 2);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_TRUE(inner.IsPlaying());  // plays with its sequence
}

TEST_F(TweenTest, CapacityIsMadeUpFrontAndGrowsWithAWarningBeyondIt) {
    engine::log::Capture log;
    // The manager may make more room than asked for, so the loops below work from the capacity it
    // reports instead of from 7000 and 30.
    tweens.SetCapacity(7000, 30);
    EXPECT_GE(tweens.tweenCapacity(), 7000);
    EXPECT_GE(tweens.sequenceCapacity(), 30);
    // Sized once and never grown, because every tween keeps a pointer to its element.
    std::vector<float> values(7000);
    for (float& v : values) {
        Tween(1, 1, &v);
    }
    for (int i = 0; i < 30; ++i) {
        tweens.NewSequence().AppendInterval(1);
    }
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 0);

    const int sequencesBefore = tweens.sequenceCapacity();
    // Thirty sequences are alive already, so counting up to and including the old capacity makes
    // exactly one too many.
    for (int i = 30; i <= sequencesBefore; ++i) {
        tweens.NewSequence().AppendInterval(1);
    }
    // Tweens and sequences draw on one shared total, and activeCount() covers both. The loop makes
    // `spare` + 1 tweens, again one beyond the room. It has to be read after the sequences have
    // grown, as that changes the capacity.
    const int spare = tweens.tweenCapacity() + tweens.sequenceCapacity() - tweens.activeCount();
    for (int i = 0; i <= spare; ++i) {
        Tween(1, 1);
    }
    EXPECT_TRUE(log.Contains("TWEEN: [TweenManager] more than " + std::to_string(sequencesBefore) +
                             " sequences alive at once"));
    EXPECT_TRUE(log.Contains("tweens and sequences alive at once; capacity raised"));
    EXPECT_GT(tweens.sequenceCapacity(), sequencesBefore);
    Frames(2);
    // A tween made before the growth still runs at the right pace, so raising the capacity keeps
    // those already alive.
    EXPECT_FLOAT_EQ(values.back(), 0.5f);
    EXPECT_EQ(tweens.activeCount(), 7000 + sequencesBefore + 1 + spare + 1);
}

}  // namespace
