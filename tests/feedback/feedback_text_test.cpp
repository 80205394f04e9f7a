/*
 * Steps a game frame by frame and checks what three kinds of text feedback show and when they go
 * away: a word drawn from a pool, a caption under an animator, and pop-ups copied from a template.
 * The fixture sets up a feedback under a key, and the tests trigger it directly through Play or by
 * that key through the manager, with or without a text of their own. What happened is read back
 * from the text's string and colour and from which objects are active, so the number of frames
 * stepped before a check is part of the check.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "feedback/feedback_system/feedback_manager.h"
#include "feedback/feedback_system/feedback_text.h"
#include "feedback/feedback_system/feedback_text_anim.h"
#include "feedback_fixture.h"
#include "platform/log.h"
#include "platform/render/animator.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

using Core::FeedbackSystem::VN_FeedbackSystem_AnimatedFeedbackText;
using Core::FeedbackSystem::VN_FeedbackSystem_FeedBackText;
using Core::FeedbackSystem::VN_FeedbackSystem_FeedBackTextWAnim;
using Core::FeedbackSystem::VN_FeedbackSystem_FeedBackTextWithAnim;
using Manager = Core::FeedbackSystem::VN_FeedbackSystem_FeedBackManager;

// Starts from a pool with a single entry, so the word and colour a play picks are known in
// advance. The caption and pop-up tests add their own feedback beside it.
class PraiseTextTest : public feedback_test::FeedbackFixture {
  protected:
    PraiseTextTest() {
        praise = Feedback<VN_FeedbackSystem_FeedBackText>("praise");
        praise->text = praise->gameObject()->AddComponent<engine::Text>();
        praise->feedback.feedBackPool = {{"GREAT!", {0.2f, 1, 0.4f, 1}}};
    }
    engine::TextGraphic& text() { return *praise->text; }
    // Real seconds until the text is fully shown; stepping stops after `limit`.
    float SecondsToFullAlpha(float limit = 2) {
        // Adds up fixed frame lengths instead of reading a clock, so the time scale cannot distort
        // the result. A NaN alpha compares false and ends the loop at once, which gives a time too
        // short for the caller's check.
        float waited = 0;
        while (text().color().a < 1 && waited < limit) {
            game->Step(feedback_test::kFrame);
            waited += feedback_test::kFrame;
        }
        return waited;
    }
    VN_FeedbackSystem_FeedBackText* praise;
};

TEST_F(PraiseTextTest, ShowsAPoolEntryInItsColourFromClearAndIgnoresPlaysWithinATenth) {
    Frames(1);
    praise->Play();
    EXPECT_EQ(text().text(), "GREAT!");
    EXPECT_FLOAT_EQ(text().color().g, 1);
    EXPECT_LT(text().color().a, 0.1f);
    // With one pool entry a repeated play would show the same word, so the marker is what tells an
    // ignored play from an accepted one.
    text().set_text("marked");
    Frames(5);  // 0.083 s
    praise->Play();
    EXPECT_EQ(text().text(), "marked") << "a second play within 0.1 s shows nothing new";
    // Seven frames since the first play are about 0.117 s, past the tenth, so the next play goes
    // through.
    Frames(2);
    praise->Play();
    EXPECT_EQ(text().text(), "GREAT!");
}

// Fades are timed in real seconds: the same quarter second at half speed, and a paused game
// (time scale 0) fades in and out too instead of dividing by zero.
TEST_F(PraiseTextTest, FadesInAQuarterSecondOfRealTimeAtAnyTimeScale) {
    for (float scale : {1.0f, 0.5f, 0.0f}) {
        SCOPED_TRACE(scale);
        game->clock().timeScale = scale;
        Frames(10);
        praise->Play();
        float in = SecondsToFullAlpha();
        // A quarter second is 15 frames; the margin of two and a half frames allows for rounding
        // to whole frames.
        EXPECT_NEAR(in, 0.25f, 2.5f * feedback_test::kFrame);
        EXPECT_FALSE(std::isnan(text().color().a));
        EXPECT_TRUE(praise->isShowing());
        // Seventy frames are about 1.17 s, well past the 0.65 s of hold and fade, so the text is
        // idle again before the next time scale is tried.
        Frames(70);  // hold 0.4 s, fade out 0.25 s
        EXPECT_FALSE(praise->isShowing());
        EXPECT_EQ(text().color().a, 0);
    }
}

TEST_F(PraiseTextTest, AnEmptyPoolShowsNothingAndSaysSo) {
    praise->feedback.feedBackPool.clear();
    text().set_text("before");
    engine::log::Capture log;
    Manager::Instance()->PlayFeedback("praise");
    EXPECT_EQ(text().text(), "before");
    EXPECT_FALSE(praise->isShowing());
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1);
}

TEST_F(PraiseTextTest, ACaptionShowsTheWordInCapitalsForOnePointEightSeconds) {
    auto* caption = Feedback<VN_FeedbackSystem_FeedBackTextWAnim>("textCanvas");
    engine::GameObject* look = game->CreateObject("Look", caption->transform());
    caption->animator = look->AddComponent<engine::Animator>();
    engine::GameObject* label = game->CreateObject("Label", look->transform());
    caption->feedbackText = label->AddComponent<engine::Text>();
    // Both objects start inactive, and the label counts as active in the hierarchy only if its
    // parent is too, so the play has to switch on both.
    look->SetActive(false);
    label->SetActive(false);

    Manager::Instance()->PlayFeedback<VN_FeedbackSystem_FeedBackTextWAnim>("textCanvas", "great");
    EXPECT_EQ(caption->feedbackText->text(), "GREAT!");
    EXPECT_TRUE(label->activeInHierarchy());
    Frames(100);  // 1.67 s
    EXPECT_TRUE(label->activeInHierarchy());
    // Now 110 frames, about 1.83 s, have passed.
    Frames(10);
    EXPECT_FALSE(look->activeSelf());
    EXPECT_FALSE(label->activeSelf());
    EXPECT_TRUE(caption->isActiveAndEnabled()) << "it stays registered for the next praise";
}

TEST_F(PraiseTextTest, APopUpIsACopyOfItsTemplateThatGoesAfterItsTime) {
    // Lets the builder name the prefab it belongs to: it captures the slot, which is filled once
    // MakePrefab returns, and reads the prefab from it when it runs.
    auto self = std::make_shared<engine::PrefabPtr>();
    *self = engine::MakePrefab("PopUp", [self](engine::GameObject& root) {
        auto* popUp = root.AddComponent<VN_FeedbackSystem_AnimatedFeedbackText>();
        popUp->targetAnimator = root.AddComponent<engine::Animator>();
        popUp->targetText = root.AddComponent<engine::Text>();
        popUp->targetText->set_text("+1");
        popUp->animTime = 0.5f;
        popUp->animationName = "Rise";
        popUp->source = *self;
    });
    auto* popUps = Feedback<VN_FeedbackSystem_FeedBackTextWithAnim>("popUp");
    engine::GameObject* pattern = game->Instantiate(**self, popUps->transform());
    // The template is a child of the feedback like its copies, so it is told apart below by its
    // address and must not count as shown.
    pattern->SetActive(false);
    popUps->animatedTextTemplate = pattern->GetComponent<VN_FeedbackSystem_AnimatedFeedbackText>();

    Manager::Instance()->PlayFeedback("popUp");  // "+1"
    Manager::Instance()->PlayFeedback<VN_FeedbackSystem_FeedBackTextWithAnim>("popUp", "+5");  //
    std::vector<std::string> shown;
    for (int i = 0; i < popUps->transform()->childCount(); ++i) {
        engine::GameObject* child = popUps->transform()->GetChild(i)->gameObject();
        if (child == pattern) {
            continue;
        }
        auto* copy = child->GetComponent<VN_FeedbackSystem_AnimatedFeedbackText>();
        EXPECT_TRUE(child->activeSelf());
        EXPECT_TRUE(copy->targetAnimator->GetCurrentAnimatorStateInfo().IsName("Rise"));
        shown.push_back(copy->targetText->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"+1", "+5"}));
    // Forty frames are about 0.67 s, past the animTime of 0.5 s.
    Frames(40);
    EXPECT_EQ(popUps->transform()->childCount(), 1) << "only the template is left";
    // The prefab's builder holds the slot and the slot holds the prefab; emptying it breaks that
    // circle so both can be freed.
    self->reset();
}

}  // namespace
