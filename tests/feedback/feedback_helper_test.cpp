/*
 * Checks the static feedback helper: when the timed hearts appear, which word list a praise text
 * comes from, and what an empty list does. The helper finds its targets by feedback id, so each
 * test first places a counting feedback or a caption under the id the helper will use. Timer,
 * flags and word lists are static members that the tests set and read directly.
 */
#include <gtest/gtest.h>

#include "feedback/feedback_system/feedback_helper.h"
#include "feedback/feedback_system/feedback_text_anim.h"
#include "feedback_fixture.h"
#include "platform/log.h"
#include "platform/transform.h"

namespace {

using Helper = BaseProject::Core::FeedbackSystem::VN_FeedbackSystem_FeedbackHelper;
using feedback_test::CountingFeedback;

// A caption that records what it was asked to show.
class Caption : public Core::FeedbackSystem::VN_FeedbackSystem_FeedBackTextWAnim {
  public:
    // Overrides the caption's own Play, so the text is only noted down and nothing is animated.
    void Play(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

class FeedbackHelperTest : public feedback_test::FeedbackFixture {
  protected:
    FeedbackHelperTest() { tip = game->CreateObject("Tip")->transform(); }
    // Calls the timed rule every frame for `frames` frames; returns the frames a heart played.
    std::vector<int> TimedHearts(CountingFeedback* heart, int frames, bool canPlay,
                                 bool isCorrectType) {
        std::vector<int> at;
        for (int frame = 1; frame <= frames; ++frame) {
            // The step comes first, so that each call sees the time of its own frame.
            game->Step(feedback_test::kFrame);
            int before = heart->plays;
            // The two 4s are the bounds for drawing the next interval. With both the same, the
            // draw is certain and the frames can be foretold.
            Helper::TipOfToolFeedbackByTime(*tip, canPlay, 4, 4, isCorrectType);
            if (heart->plays > before) {
                at.push_back(frame);
            }
        }
        return at;
    }
    engine::Transform* tip;
};

// The interval starts at 3 s; each heart draws the next one (here always 4 s).
TEST_F(FeedbackHelperTest, TimedHeartsComeAfterThreeSecondsThenAtTheDrawnInterval) {
    CountingFeedback* heart = Feedback("heart");
    EXPECT_EQ(Helper::_emojiTimer, 3);
    std::vector<int> at = TimedHearts(heart, 60 * 8, true, true);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at[0], 181) << "more than 3 s of calls";
    // The timer must go past the interval, not just reach it. 3 s are 180 frames, so the first
    // heart comes on call 181; 4 s are 240, so the next comes 241 calls later, at 422. A third
    // would fall at 663, beyond the 480 frames run.
    EXPECT_EQ(at[1], 181 + 241);
    EXPECT_EQ(haptics().played().size(), 2u) << "each with a light haptic";
    EXPECT_EQ(heart->transform()->position(), tip->position());
}

// Not being allowed to play holds the heart back but lets the timer run on: 300 frames make 5 s,
// well past 3. The single call with the wrong type then finds a heart due, plays none, sets the
// timer to zero and draws the next interval.
TEST_F(FeedbackHelperTest, TimedHeartsWaitForCanPlayAndAWrongTypeOnlyResetsThePacing) {
    CountingFeedback* heart = Feedback("heart");
    EXPECT_TRUE(TimedHearts(heart, 300, false, true).empty());
    EXPECT_GT(Helper::_timer, 3) << "the time still adds up";
    EXPECT_TRUE(TimedHearts(heart, 1, true, false).empty());
    EXPECT_EQ(Helper::_timer, 0);
    EXPECT_EQ(Helper::_emojiTimer, 4);
}

TEST_F(FeedbackHelperTest, PraiseChoiceFollowsTheBadStreakFlagsButTheTextCanvasIsAlwaysGood) {
    Caption* caption = Feedback<Caption>("textCanvas");
    Caption* battle = Feedback<Caption>("battleCanvas");
    // One word in each list makes the random choice certain, so the text shown tells which list
    // was used.
    Helper::goodFeedbacks = {"good"};
    Helper::badFeedbacks = {"bad"};
    struct Case {
        const char* canvas;
        bool hasBad, rightChoice;
        const char* shown;
        bool rightChoiceAfter;
    };
    // Bad words need the battle canvas, hasBadFeedbacks set and no right choice. In the last row
    // the right choice wins over the bad flag and is used up, so it is false afterwards.
    const Case cases[] = {
        {"textCanvas", true, false, "good", false},
        {"battleCanvas", false, false, "good", false},
        {"battleCanvas", true, false, "bad", false},
        {"battleCanvas", true, true, "good", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.canvas) + (c.hasBad ? " bad" : "") +
                     (c.rightChoice ? " right" : ""));
        Helper::hasBadFeedbacks = c.hasBad;
        Helper::isRightChoiceBattle = c.rightChoice;
        Caption* target = std::string(c.canvas) == "textCanvas" ? caption : battle;
        target->shown.clear();
        Helper::SetRandomFeedbackText(c.canvas);
        EXPECT_EQ(target->shown, std::vector<std::string>{c.shown});
        EXPECT_EQ(Helper::isRightChoiceBattle, c.rightChoiceAfter);
    }
}

// With no words there is nothing to draw from, so the caption must not be called at all, not even
// with an empty text. The log names the list that was empty.
TEST_F(FeedbackHelperTest, AnEmptyWordListShowsNothingAndSaysSo) {
    Caption* caption = Feedback<Caption>("textCanvas");
    Helper::goodFeedbacks.clear();
    engine::log::Capture log;
    Helper::RandomGoodTextFeedback("textCanvas");
    EXPECT_TRUE(caption->shown.empty());
    EXPECT_TRUE(log.Contains("goodFeedbacks"));
}

}  // namespace
