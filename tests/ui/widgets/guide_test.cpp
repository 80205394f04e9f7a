// The guide: a gesture stays up until a touch off the interface, then runs its end action
// once; the no-ads badge goes after its time; a list of gestures cycles; the instruction line
// shows in upper case for its time. Nothing shows while guides are forbidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/events/guide_events.h"
#include "input/input_manager.h"
#include "platform/render/animator.h"
#include "platform/ui/rich_text.h"
#include "ui/guides/guide_on_enable.h"
#include "ui/guides/guide_with_type_ui.h"
#include "ui/guides/instructions.h"
#include "widget_fixture.h"

namespace {

using Core::Guides::InstructionType;
using Core::Guides::TypeOfGuide;
using Core::Guides::VN_Guide_GuideWithTypeUI;
using Core::Guides::VN_Guide_Instructions;

// Sets up a guide with an animated hand, a badge template and an instruction line, then runs it
// through direct calls, static events and taps. The name of the hand's animator state tells which
// gesture is up, and guideOn tells whether the guide is running. The guide is switched on only
// after its template and instruction line are assigned, and one frame passes before a test starts.
// The Play button gives the taps something of the interface to land on.
class GuideTest : public widget_test::WidgetFixture {
  protected:
    GuideTest() {
        MakeMainCamera();
        Core::VN_Input_InputManager::Instance();
        engine::GameObject* object = MakeRect("Guide", {540, 960}, {1080, 1920});
        object->SetActive(false);
        engine::GameObject* hand = MakeRect("Hand", {0, 0}, {150, 150}, object->transform());
        hand->AddComponent<engine::Animator>();
        guide = object->AddComponent<VN_Guide_GuideWithTypeUI>();
        // An empty badge will do, as the tests only count badges by name.
        guide->noAdsTemplate =
            engine::MakePrefabWith<engine::RectTransform>("NoAdsBadge", [](engine::GameObject&) {});
        engine::GameObject* line =
            MakeRect("Instruction", {0, 600}, {900, 120}, object->transform());
        instructions = line->AddComponent<VN_Guide_Instructions>();
        instructions->TextBox = MakeRect("Text", {0, 0}, {900, 120}, line->transform())
                                    ->AddComponent<engine::RichText>();
        guide->instructions = instructions;
        object->SetActive(true);
        MakeButton("Play", kOnButton);
        game->Step(kFrame);
    }
    std::string HandState() const {
        return guide->handAnimator->GetCurrentAnimatorStateInfo().name;
    }
    int Badges() const {
        int count = 0;
        for (const auto& child : guide->gameObject()->children()) {
            // Adds 1 or 0. A badge already asked to go is left out even if it still hangs under
            // the guide.
            count += child->name() == "NoAdsBadge" && !child->IsDestroyRequested();
        }
        return count;
    }

    static constexpr engine::Vec2 kOnButton{540, 300};
    VN_Guide_GuideWithTypeUI* guide;
    VN_Guide_Instructions* instructions;
};

TEST_F(GuideTest, ATouchOffTheInterfaceEndsTheGuideOnceAndATouchOnItDoesNot) {
    int ended = 0;
    guide->SetGuide(TypeOfGuide::HandTap, [&] { ++ended; });
    EXPECT_EQ(HandState(), "HandTap");
    Seconds(1);
    Tap(kOnButton);
    Seconds(0.5f);
    EXPECT_TRUE(guide->guideOn) << "a tap on a button is not the player's move";
    EXPECT_EQ(ended, 0);

    // An empty spot: the hand reaches up to 960 + 75 = 1035 and the instruction line starts at
    // 1560 - 60 = 1500.
    Tap({540, 1200});
    Seconds(0.5f);
    EXPECT_FALSE(guide->guideOn);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(guide->handAnimator->IsTriggerSet("Reset"));
    Tap({540, 1200});
    EXPECT_EQ(ended, 1) << "the end action runs once";
}

TEST_F(GuideTest, AScreenThatOpensShowsItsGestureEachTime) {
    engine::GameObject* screen = MakeRect("StartScreen");
    // The screen is already active, so adding the component enables it at once and the gesture is
    // up without a frame being stepped.
    screen->AddComponent<Core::Guides::GuideOnEnable>();
    EXPECT_TRUE(guide->guideOn);
    EXPECT_EQ(HandState(), "HandTap");
    // Ends the first showing, so guideOn below can only come from the second opening.
    guide->Reset();
    screen->SetActive(false);
    screen->SetActive(true);
    EXPECT_TRUE(guide->guideOn);
}

TEST_F(GuideTest, ForbiddenGuidesAndInstructionsShowNothing) {
    // Static, so it is put back once both events are sent; left off, it would silence the guide in
    // later tests.
    VN_Guide_GuideWithTypeUI::CanShowGuide = false;
    Core::Events::Guides::VN_Events_SetGuideEvent::Send(TypeOfGuide::HandDown, {0, 0}, 1, true);
    Core::Events::Guides::VN_Events_SetInstructionEvent::Send(InstructionType::TapToStart, nullptr,
                                                              2);
    VN_Guide_GuideWithTypeUI::CanShowGuide = true;
    EXPECT_FALSE(guide->guideOn);
    EXPECT_EQ(HandState(), "");
    EXPECT_FALSE(instructions->TextBox->gameObject()->activeSelf());
}

TEST_F(GuideTest, TheNoAdsBadgeGoesAfterItsTime) {
    guide->SetGuide(TypeOfGuide::NoAds, {0, 0}, 1, false);
    // One frame lets the badge appear. Three seconds later it must be gone, so its time has to end
    // within that span.
    game->Step(kFrame);
    EXPECT_EQ(Badges(), 1);
    Seconds(3);
    EXPECT_EQ(Badges(), 0);
}

TEST_F(GuideTest, AListOfGesturesCyclesUntilTheGuideEnds) {
    guide->SetGuideList({TypeOfGuide::HandLeftToRight, TypeOfGuide::HandRightToLeft});
    std::vector<std::string> shown;
    // Twelve frames of an eighth of a second make 1.5 seconds. A name is noted only when it
    // changes, so four entries mean the list of two was gone through twice.
    for (int frame = 0; frame < 12; ++frame) {
        if (shown.empty() || shown.back() != HandState()) {
            shown.push_back(HandState());
        }
        game->Step(kFrame);
    }
    ASSERT_GE(shown.size(), 4u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // The state names have a small "to", unlike the enum's spelling, and must match the
        // animator's exactly.
        EXPECT_EQ(shown[i], i % 2 == 0 ? "HandLefttoRight" : "HandRighttoLeft") << i;
    }
    guide->Reset();
    // One frame lets the reset settle before the state is noted. The two seconds that follow are
    // longer than the whole run in which the hand changed at least three times.
    game->Step(kFrame);
    std::string last = HandState();
    Seconds(2);
    EXPECT_EQ(HandState(), last);
    EXPECT_FALSE(guide->GuideList);
}

TEST_F(GuideTest, AnInstructionShowsInUpperCaseForItsRealTimeThenRunsItsAction) {
    // At quarter speed a line timed by the game clock would last four real seconds. This one must
    // still show after 0.75 seconds and be gone after 1.25, so it has to count unscaled time.
    game->clock().timeScale = 0.25f;
    int after = 0;
    Core::Events::Guides::VN_Events_SetInstructionEvent::Send(
        InstructionType::TapAndHoldToRoll, [&] { ++after; }, 1);
    EXPECT_EQ(instructions->TextBox->text(), "TAP & HOLD TO ROLL");
    EXPECT_TRUE(instructions->TextBox->gameObject()->activeSelf());
    Seconds(0.75f);
    EXPECT_TRUE(instructions->TextBox->gameObject()->activeSelf());
    EXPECT_EQ(after, 0);
    Seconds(0.5f);
    EXPECT_FALSE(instructions->TextBox->gameObject()->activeSelf());
    EXPECT_EQ(after, 1);
}

}  // namespace
