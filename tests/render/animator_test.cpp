/*
 * Runs a small animator state machine and checks when it changes state. HandGuide builds the
 * controller and the fixture puts it on an animator in an engine of its own. The tests then set
 * parameters or call Play and run frames, because transitions are taken during a frame and not by
 * the setters. The last test leaves the controller out.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/animator.h"

namespace {

using engine::Animator;
using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;

// A hand guide: idles, taps on a trigger, returns after its tap, and fades by a float.
std::shared_ptr<engine::AnimatorController> HandGuide() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Hand";
    // The number after the name is the state's length in seconds and the flag says whether it
    // loops.
    c->states = {{"Idle", 1, true, 1}, {"HandDown", 0.5f, false, 1}, {"Fade", 2, false, 1}};
    c->parameters = {{"Tap", AnimatorParameterType::Trigger, 0},
                     {"Reset", AnimatorParameterType::Trigger, 0},
                     {"FadeDuration", AnimatorParameterType::Float, 1}};
    // HandDown returns to Idle without a condition, once it has played through its half second.
    // The Reset transition applies in any state, except that it does not lead from Idle into
    // itself.
    c->transitions = {
        {"Idle", "HandDown", {{"Tap", AnimatorConditionMode::If, 0}}, false, 1},
        {"HandDown", "Idle", {}, true, 1},
        {"", "Idle", {{"Reset", AnimatorConditionMode::If, 0}}, false, 1},
        {"Idle", "Fade", {{"FadeDuration", AnimatorConditionMode::Greater, 2}}, false, 1},
    };
    return c;
}

struct Hand : ::testing::Test {
    engine::Engine game;
    // Members are initialised in the order they are declared, so the engine must stay above the
    // animator that is created in it.
    Animator* animator = game.CreateObject("hand")->AddComponent<Animator>();
    void SetUp() override {
        animator->set_runtimeAnimatorController(HandGuide());
        game.RunFrames(1);
    }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo().name; }
};

TEST_F(Hand, TriggersWaitUntilATransitionConsumesThem) {
    EXPECT_EQ(State(), "Idle");
    EXPECT_FLOAT_EQ(animator->GetFloat("FadeDuration"), 1);
    animator->SetTrigger("Reset");  // no transition from Idle into Idle: stays pending
    animator->SetTrigger("Tap");
    EXPECT_EQ(animator->pendingTriggers(), (std::vector<std::string>{"Reset", "Tap"}));
    // One transition is taken in this frame, and only the trigger it used is cleared.
    game.RunFrames(1);
    EXPECT_EQ(State(), "HandDown");
    EXPECT_FALSE(animator->IsTriggerSet("Tap"));
    EXPECT_TRUE(animator->IsTriggerSet("Reset"));
    game.RunFrames(1);  // the any-state reset fires from HandDown
    EXPECT_EQ(State(), "Idle");
    EXPECT_TRUE(animator->pendingTriggers().empty());
}

TEST_F(Hand, ExitTimeReturnsAfterTheStateHasPlayed) {
    animator->Play("HandDown");
    // Fifteen frames of 1/60 second make 0.25 seconds, which is 0.5 of the state's length in
    // normalized time.
    game.RunFrames(15);  // a quarter second of a half-second state
    EXPECT_EQ(State(), "HandDown");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-4);
    // Makes 31 frames in all, one more than the half second needs, so rounding in the summed time
    // cannot leave the state just short of its end.
    game.RunFrames(16);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(Hand, FloatsDriveConditionsAndHashesNameTheSameParameter) {
    static const int kFade = Animator::StringToHash("FadeDuration");
    animator->SetFloat(kFade, 3);
    EXPECT_FLOAT_EQ(animator->GetFloat("FadeDuration"), 3);
    // Idle's condition asks for more than 2: the new value 3 meets it, while the default of 1 does
    // not.
    game.RunFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Fade"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().length, 2);
}

TEST_F(Hand, UnknownNamesAreReportedAndChangeNothing) {
    engine::log::Capture log;
    animator->Play("Wave");
    animator->SetFloat("Speed", 2);
    animator->SetFloat("Tap", 1);  // a trigger, not a float
    // One warning for each of the three calls: a parameter of the wrong type is reported just like
    // an unknown name.
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 3);
    EXPECT_TRUE(log.Contains("ANIMATOR: [hand] no state named Wave"));
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(animator->IsTriggerSet("Tap"));
}

TEST_F(Hand, DisabledAnimatorDoesNotAdvance) {
    animator->Play("HandDown");
    animator->set_enabled(false);
    // Sixty frames are twice HandDown's length, so a running animator would be back in Idle by
    // now.
    game.RunFrames(60);
    EXPECT_EQ(State(), "HandDown");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0);
}

TEST(Animator, WithoutAControllerItRecordsWhatItIsTold) {
    engine::Engine game;
    auto* animator = game.CreateObject("fader")->AddComponent<Animator>();
    // With no controller there are no states to check the name against, so Play accepts it, and no
    // transition exists that could use up the trigger.
    animator->Play("3stars_EndGame");
    animator->SetTrigger("Wiggle");
    animator->SetFloat("FadeDuration", 2);
    game.RunFrames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("3stars_EndGame"));
    EXPECT_EQ(animator->pendingTriggers(), (std::vector<std::string>{"Wiggle"}));
    EXPECT_FLOAT_EQ(animator->GetFloat("FadeDuration"), 2);
}

}  // namespace
