// Showing and hiding UI elements with their animations: times, values halfway and at the end,
// and a show or hide that comes while the other direction is under way.
#include <functional>
#include <string>
#include <vector>

#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas_group.h"
#include "ui/animations/fade_anim.h"
#include "ui/animations/move_at_open_anim.h"
#include "ui/animations/scale_anim.h"
#include "ui/animations/transform_scale.h"
#include "ui/animations/ui_animation_processor.h"
#include "ui/element_fixture.h"

namespace {

using Core::UISystem::VN_UISystem_UIElement;
using engine::Ease;
using engine::GameObject;
using engine::Vec2;
using Morvane::UI::VN_UIComponents_AnimationBase;
using Slide = Morvane::UI::VN_UIComponents_Animation_MoveAtOpenAnim;
using Size = Morvane::UI::VN_UIComponents_Animation_ScaleAnim;
using Scale = Morvane::UI::VN_UIComponents_Animation_TransformScale;
using Fade = BaseProject::Core::UISystem::Animation::VN_UIComponents_Animation_FadeAnim;
using Values = std::vector<float>;
using ui_system_test::ExpectNear;
using ui_system_test::RectOf;

// Same x as the panel's place, so the slide runs straight up, 1160 units from y -200 to y 960.
constexpr Vec2 kOffScreen{540, -200};

// One kind of animation: how to add it to a panel, what it moves, its hidden and shown states.
struct Kind {
    // Used in the messages of failed checks, as the id of the element, and by one test to pick out
    // the fade.
    std::string name;
    // Returns the base type, so that a test can set delays and ease without knowing the kind.
    std::function<VN_UIComponents_AnimationBase*(GameObject&)> add;
    // Gives the animated property as a plain list of numbers, so that one comparison serves
    // places, sizes, scales and alphas alike.
    std::function<Values(const GameObject&)> read;
    // Both need as many values as `read` returns: ExpectNear stops at a difference in length, and
    // Halfway indexes one list by the length of the other.
    Values hidden, shown;
    // Shaped by its own ease field; the others by the tween library's default ease.
    bool eased;
};

Values RectPlace(const GameObject& o) {
    Vec2 p = RectOf(o).anchoredPosition();
    return {p.x, p.y};
}
Values RectSize(const GameObject& o) {
    Vec2 s = RectOf(o).rect().size();
    return {s.x, s.y};
}
Values LocalScale(const GameObject& o) {
    engine::Vec3 s = o.transform()->localScale();
    return {s.x, s.y, s.z};
}
// The object must have a CanvasGroup; the result of the lookup is used unchecked.
Values GroupAlpha(const GameObject& o) {
    return {o.GetComponent<engine::CanvasGroup>()->alpha()};
}

// Built at the first call and kept until the program ends, so references to its entries stay
// valid. The order matters: tests take the slide as entry 0, the size as 1 and the fade as 3.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"slide",
         [](GameObject& o) {
             auto* slide = o.AddComponent<Slide>();
             slide->startPosition = kOffScreen;
             slide->ease = Ease::OutCubic;
             return slide;
         },
         RectPlace,
         {540, -200},
         {540, 960},
         true},
        {"size",
         [](GameObject& o) {
             auto* size = o.AddComponent<Size>();
             size->ease = Ease::InQuad;
             return size;
         },
         RectSize,
         {0, 0},
         {400, 200},
         true},
        {"scale",
         [](GameObject& o) {
             auto* scale = o.AddComponent<Scale>();
             scale->ease = Ease::Linear;  // not used: scales take the library's ease
             return scale;
         },
         LocalScale,
         {0, 0, 0},
         {1, 1, 1},
         false},
        {"fade",
         [](GameObject& o) {
             o.AddComponent<engine::CanvasGroup>();
             auto* fade = o.AddComponent<Fade>();
             fade->ease = Ease::Linear;  // not used: fades take the library's ease
             return fade;
         },
         GroupAlpha,
         {0},
         {1},
         false},
    };
    return kinds;
}

// Where a tween from `from` to `to` shaped by `ease` is halfway through its time.
Values Halfway(const Values& from, const Values& to, Ease ease) {
    // Only the time is halved; the ease decides how far the value has come. InQuad gives 0.25 at
    // half time, so a size growing from 0 to 400 is at 100, and one shrinking from 400 to 0 is at
    // 300. OutCubic gives 0.875, which puts the entering slide at y -200 + 1160 * 0.875 = 815.
    float k = engine::Evaluate(ease, 0.5f);
    Values out;
    for (std::size_t i = 0; i < from.size(); ++i) {
        out.push_back(from[i] + (to[i] - from[i]) * k);
    }
    return out;
}

class ElementAnimationTest : public ui_system_test::ElementFixture {
  protected:
    // An element with one animation of the kind, its object switched off as a hidden panel
    // is authored.
    VN_UISystem_UIElement* HiddenElementWith(const Kind& kind) {
        VN_UISystem_UIElement* element = MakeElement(kind.name);
        // Replaces the animation of the previous call, so in a loop over the kinds `animation`
        // belongs to the current one.
        animation = kind.add(*element->gameObject());
        element->gameObject()->SetActive(false);
        return element;
    }
    // Reads the ease from `animation`, so `kind` has to be the one last passed to
    // HiddenElementWith.
    Ease EaseOf(const Kind& kind) const {
        return kind.eased ? animation->ease : tweens.defaults().ease;
    }
    engine::TweenManager& tweens = game.Subsystem<engine::TweenManager>();
    // Null until HiddenElementWith is called; tests that build their elements in another way can't
    // use it.
    VN_UIComponents_AnimationBase* animation = nullptr;
};

TEST_F(ElementAnimationTest, EachKindShowsAndHidesInItsTimeThroughItsEasedMiddle) {
    for (const Kind& kind : Kinds()) {
        VN_UISystem_UIElement* element = HiddenElementWith(kind);
        GameObject& object = *element->gameObject();
        EXPECT_FLOAT_EQ(element->Show(), 0.5f) << kind.name;
        EXPECT_TRUE(object.activeSelf()) << kind.name;
        // No frame has run yet, so Show itself must have set the start values.
        ExpectNear(kind.read(object), kind.hidden, kind.name + " as the show starts");
        // Two frames of 0.125 s, half of the 0.5 s that Show reported.
        Seconds(0.25f);
        ExpectNear(kind.read(object), Halfway(kind.hidden, kind.shown, EaseOf(kind)),
                   kind.name + " halfway in");
        Seconds(0.25f);
        ExpectNear(kind.read(object), kind.shown, kind.name + " shown");
        EXPECT_TRUE(animation->IsShowing()) << kind.name;

        EXPECT_FLOAT_EQ(element->Hide(), 0.5f) << kind.name;
        Seconds(0.25f);
        // The exit runs the same ease from its own start instead of playing the entrance
        // backwards: a size is at 300 by 150 here, where the entrance had 100 by 50.
        ExpectNear(kind.read(object), Halfway(kind.shown, kind.hidden, EaseOf(kind)),
                   kind.name + " halfway out");
        EXPECT_TRUE(object.activeSelf()) << kind.name;
        Seconds(0.25f);
        ExpectNear(kind.read(object), kind.hidden, kind.name + " hidden");
        EXPECT_FALSE(object.activeSelf()) << kind.name << " switches off as its exit ends";
        EXPECT_FALSE(animation->IsShowing()) << kind.name;
    }
    // All four elements still exist, so this also shows that no finished animation or switch-off
    // leaves a tween behind.
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(ElementAnimationTest, ADelayedEntranceWaitsInItsStartStateAndCountsInTheShowTime) {
    VN_UISystem_UIElement* element = HiddenElementWith(Kinds()[0]);
    animation->activationDelay = 0.25f;
    const Kind& slide = Kinds()[0];
    GameObject& object = *element->gameObject();
    // 0.25 s of delay plus 0.5 s of movement.
    EXPECT_FLOAT_EQ(element->Show(), 0.75f);
    ExpectNear(RectPlace(object), slide.hidden, "at its start position at once");
    Seconds(0.125f);
    ExpectNear(RectPlace(object), slide.hidden, "still waiting");
    // An animation counts as showing once its entrance begins, not from the call to Show.
    EXPECT_FALSE(animation->IsShowing());
    // Now 0.5 s after Show, thus 0.25 s into the movement: halfway through its time, at y 815.
    Seconds(0.375f);
    ExpectNear(RectPlace(object), Halfway(slide.hidden, slide.shown, Ease::OutCubic),
               "moving since the delay passed");
    EXPECT_TRUE(animation->IsShowing());
    Seconds(0.25f);
    ExpectNear(RectPlace(object), slide.shown, "in place at the show time");
}

TEST_F(ElementAnimationTest, TheLongestAnimationOnTheActivePartsDecidesTheTimes) {
    VN_UISystem_UIElement* element = MakeElement("panel");
    GameObject& panel = *element->gameObject();
    auto* slide = panel.AddComponent<Slide>();
    slide->startPosition = kOffScreen;
    GameObject* label = MakePanel("label", panel.transform());
    label->AddComponent<engine::CanvasGroup>();
    auto* fade = label->AddComponent<Fade>();
    // The label needs 0.5 + 0.25 = 0.75 s in either direction, longer than the 0.5 s of the
    // panel's own slide. The two differ so that the result shows which one decided.
    fade->duration = 0.25f;
    fade->activationDelay = 0.5f;
    fade->deactivationDelay = 0.5f;
    GameObject* badge = MakePanel("badge", panel.transform());
    // Would raise both times to at least 2 s if it were counted.
    badge->AddComponent<Size>()->duration = 2;
    badge->SetActive(false);  // switched off: its animation takes no part
    panel.SetActive(false);

    EXPECT_FLOAT_EQ(element->Show(), 0.75f);
    Seconds(0.75f);
    EXPECT_FLOAT_EQ(label->GetComponent<engine::CanvasGroup>()->alpha(), 1);
    EXPECT_FLOAT_EQ(element->Hide(), 0.75f);
    // The slide has finished its exit by now, while the label's delay is just over. Switching the
    // panel off here would cut the label's fade short.
    Seconds(0.5f);
    EXPECT_TRUE(panel.activeSelf()) << "the label's exit has only begun";
    Seconds(0.25f);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(RectSize(*badge), (Values{400, 200})) << "the switched-off badge never moved";
}

TEST_F(ElementAnimationTest, AShowDuringAHideTurnsBackFromWhereTheHideGot) {
    for (const Kind& kind : Kinds()) {
        VN_UISystem_UIElement* element = HiddenElementWith(kind);
        GameObject& object = *element->gameObject();
        element->Show();
        Seconds(0.5f);
        element->Hide();
        Seconds(0.25f);
        // Kept as the start of the way back: a size is caught at 300 by 150.
        Values caught = kind.read(object);
        ExpectNear(caught, Halfway(kind.shown, kind.hidden, EaseOf(kind)), kind.name);

        // The way back takes the full duration, although only a part of the distance is left.
        EXPECT_FLOAT_EQ(element->Show(), 0.5f) << kind.name;
        EXPECT_TRUE(element->showing);
        // Read before the next frame, so a jump made by Show itself would be seen.
        ExpectNear(kind.read(object), caught, kind.name + " goes back without a jump");
        Seconds(0.25f);
        // The ease starts anew between the caught and the shown values: for a size 300 + 100 *
        // 0.25 = 325 wide and 150 + 50 * 0.25 = 162.5 high.
        ExpectNear(kind.read(object), Halfway(caught, kind.shown, EaseOf(kind)),
                   kind.name + " halfway back");
        Seconds(0.25f);
        ExpectNear(kind.read(object), kind.shown, kind.name + " shown again");
        // Runs well past the moment when the interrupted hide would have switched the object off.
        Seconds(1);
        EXPECT_TRUE(object.activeSelf()) << kind.name << ": the switch-off was cancelled";
        ExpectNear(kind.read(object), kind.shown, kind.name + " stays shown");
    }
}

TEST_F(ElementAnimationTest, HiddenAndShownInOneFrameAnElementPlaysItsWholeEntranceAgain) {
    for (const Kind& kind : Kinds()) {
        VN_UISystem_UIElement* element = HiddenElementWith(kind);
        GameObject& object = *element->gameObject();
        element->Show();
        Seconds(0.5f);
        element->Hide();
        // No frame has passed since Hide, so there is no exit under way to turn back from. The
        // entrance restarts from the hidden values, unlike in the test above, where the hide had
        // run for 0.25 s.
        EXPECT_FLOAT_EQ(element->Show(), 0.5f) << kind.name;
        ExpectNear(kind.read(object), kind.hidden, kind.name + " from its start values");
        Seconds(0.25f);
        ExpectNear(kind.read(object), Halfway(kind.hidden, kind.shown, EaseOf(kind)),
                   kind.name + " halfway in");
        Seconds(0.25f);
        ExpectNear(kind.read(object), kind.shown, kind.name + " shown");
        EXPECT_TRUE(animation->IsShowing()) << kind.name;
        Seconds(1);
        EXPECT_TRUE(object.activeSelf()) << kind.name << ": the switch-off was cancelled";
    }
}

TEST_F(ElementAnimationTest, AHideDuringAShowLeavesFromWhereTheShowGot) {
    for (const Kind& kind : Kinds()) {
        VN_UISystem_UIElement* element = HiddenElementWith(kind);
        GameObject& object = *element->gameObject();
        element->Show();
        Seconds(0.25f);
        Values caught = kind.read(object);
        // The exit takes its full time even from halfway in.
        EXPECT_FLOAT_EQ(element->Hide(), 0.5f) << kind.name;
        // The fade alone leaves from fully opaque, whatever it showed.
        Values leavesFrom = kind.name == "fade" ? kind.shown : caught;
        ExpectNear(kind.read(object), leavesFrom, kind.name + " as the hide starts");
        Seconds(0.25f);
        // A size caught at 100 by 50 is at 75 by 37.5 here. The fade is measured from alpha 1
        // instead.
        ExpectNear(kind.read(object), Halfway(leavesFrom, kind.hidden, EaseOf(kind)),
                   kind.name + " halfway out");
        Seconds(0.25f);
        ExpectNear(kind.read(object), kind.hidden, kind.name + " hidden");
        EXPECT_FALSE(object.activeSelf()) << kind.name;
    }
}

TEST_F(ElementAnimationTest, HidingBeforeTheEntranceBeganPlaysNoExitAndShowsNothing) {
    VN_UISystem_UIElement* element = HiddenElementWith(Kinds()[3]);
    // Long enough for the hide to come while the entrance is still waiting.
    animation->activationDelay = 0.5f;
    GameObject& object = *element->gameObject();
    element->Show();
    Seconds(0.25f);
    // The hide time is reported and kept although no exit plays: the object goes off 0.5 s from
    // now.
    EXPECT_FLOAT_EQ(element->Hide(), 0.5f);
    EXPECT_EQ(GroupAlpha(object), (Values{0})) << "no flash of the fade's exit start";
    // Now 0.5 s after Show, when the delayed entrance would have begun. The next 0.25 s reach the
    // hide time.
    Seconds(0.25f);
    EXPECT_EQ(GroupAlpha(object), (Values{0})) << "the entrance was stopped";
    EXPECT_FALSE(animation->IsShowing());
    Seconds(0.25f);
    EXPECT_FALSE(object.activeSelf()) << "switched off at the hide time";
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(ElementAnimationTest, ASecondShowOrHideDoesNothingAndBareElementsSwitchAtOnce) {
    VN_UISystem_UIElement* element = HiddenElementWith(Kinds()[0]);
    EXPECT_FLOAT_EQ(element->Show(), 0.5f);
    Seconds(0.25f);
    Values halfway = RectPlace(*element->gameObject());
    // A return of 0 means nothing was started; the entrance under way keeps its place and its
    // timing.
    EXPECT_FLOAT_EQ(element->Show(), 0) << "already showing";
    EXPECT_EQ(RectPlace(*element->gameObject()), halfway) << "no restart";
    EXPECT_FLOAT_EQ(element->Hide(), 0.5f);
    EXPECT_FLOAT_EQ(element->Hide(), 0) << "already hiding";

    VN_UISystem_UIElement* bare = MakeElement("bare");
    bare->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(bare->Show(), 0);
    EXPECT_TRUE(bare->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(bare->Hide(), 0);
    // Showing takes effect within the call, but hiding needs one more frame even without
    // animations. A returned 0 therefore does not mean that the object is already off.
    EXPECT_TRUE(bare->gameObject()->activeSelf()) << "switched off by the tweens' update";
    game.Step(kFrame);
    EXPECT_FALSE(bare->gameObject()->activeSelf());
}

TEST_F(ElementAnimationTest, AnimationsAndTheSwitchOffRunOnGameTime) {
    VN_UISystem_UIElement* element = HiddenElementWith(Kinds()[3]);
    // Each step of 0.125 s counts as 0.25 s of game time, so two steps complete a fade of 0.5 s,
    // and the switch-off has to come at the same doubled pace.
    game.clock().timeScale = 2;
    element->Show();
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(GroupAlpha(*element->gameObject())[0], 1);
    element->Hide();
    Seconds(0.25f);
    EXPECT_FALSE(element->gameObject()->activeSelf());
}

TEST_F(ElementAnimationTest, ImmediateFormsJumpEveryKindAndCancelAHide) {
    VN_UISystem_UIElement* element = MakeElement("all");
    GameObject& object = *element->gameObject();
    std::vector<VN_UIComponents_AnimationBase*> animations;
    for (const Kind& kind : Kinds()) {
        // The kinds can share one object because each changes a property of its own: place, size,
        // scale or alpha.
        animations.push_back(kind.add(object));
    }
    object.SetActive(false);
    // Pairs animations[i] with Kinds()[i], so both lists must keep the same order.
    auto expectAll = [&](bool shown, const std::string& when) {
        for (std::size_t i = 0; i < Kinds().size(); ++i) {
            const Kind& kind = Kinds()[i];
            ExpectNear(kind.read(object), shown ? kind.shown : kind.hidden, kind.name + when);
            EXPECT_EQ(animations[i]->IsShowing(), shown) << kind.name << when;
        }
    };

    element->ShowImmediate();
    EXPECT_TRUE(object.activeSelf());
    // Checked without a frame in between: the values have to be in place when the call returns.
    expectAll(true, " after ShowImmediate");
    EXPECT_FLOAT_EQ(element->Show(), 0);

    element->HideImmediate();
    EXPECT_FALSE(object.activeSelf()) << "at once";
    expectAll(false, " after HideImmediate");

    element->Show();
    Seconds(0.5f);
    element->Hide();
    Seconds(0.25f);
    // Comes with 0.25 s of the hide left, so both the exits and the pending switch-off have to be
    // stopped.
    element->ShowImmediate();
    expectAll(true, " after ShowImmediate during a hide");
    Seconds(1);
    EXPECT_TRUE(object.activeSelf()) << "the hide's switch-off was cancelled";
    expectAll(true, " a second later");
}

TEST_F(ElementAnimationTest, MakeAutoPlaysTheWholeEntranceOnEveryEnable) {
    GameObject* banner = MakePanel("banner");
    banner->AddComponent<engine::CanvasGroup>();
    auto* fade = banner->AddComponent<Fade>();
    // There is no UI element here, so nobody calls Show: enabling the object alone starts the
    // entrance.
    fade->makeAuto = true;
    banner->SetActive(false);
    // The alpha runs from 0 to 1, so the eased fraction is itself the expected alpha.
    float halfway = engine::Evaluate(tweens.defaults().ease, 0.5f);

    banner->SetActive(true);
    EXPECT_EQ(GroupAlpha(*banner), (Values{0}));
    Seconds(0.25f);
    EXPECT_NEAR(GroupAlpha(*banner)[0], halfway, 1e-4f);
    banner->SetActive(false);  // mid-way: the entrance ends where it was going
    EXPECT_EQ(GroupAlpha(*banner), (Values{1}));
    EXPECT_TRUE(fade->IsShowing());

    // The alpha was left at 1, so the entrance has to set it back to 0 before playing.
    banner->SetActive(true);
    EXPECT_EQ(GroupAlpha(*banner), (Values{0})) << "from the start again, not left shown";
    Seconds(0.25f);
    EXPECT_NEAR(GroupAlpha(*banner)[0], halfway, 1e-4f);
    Seconds(0.25f);
    EXPECT_EQ(GroupAlpha(*banner), (Values{1}));
}

TEST_F(ElementAnimationTest, SwitchedOffMidShowAnElementIsFoundShownWhenBack) {
    GameObject* screen = MakePanel("screen");
    VN_UISystem_UIElement* element = MakeElement("card", screen->transform());
    Kinds()[0].add(*element->gameObject());
    element->gameObject()->SetActive(false);
    element->Show();
    Seconds(0.25f);
    // Only the parent is switched off. The card gets disabled with it, in the middle of its slide,
    // and has to jump to the end because its tween does not go on afterwards.
    screen->SetActive(false);  // its screen closes over it
    screen->SetActive(true);
    ExpectNear(RectPlace(*element->gameObject()), Kinds()[0].shown, "not left half-way");
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(ElementAnimationTest, ASizeGrowsToTheSizeItHadWhenCreated) {
    VN_UISystem_UIElement* element = HiddenElementWith(Kinds()[1]);
    // Neither the start nor the target may come from this size: the entrance still runs from 0 to
    // 400 by 200.
    RectOf(*element->gameObject()).SetSize({50, 50});  // a layout changed it since
    element->Show();
    EXPECT_EQ(RectSize(*element->gameObject()), (Values{0, 0}));
    Seconds(0.5f);
    EXPECT_EQ(RectSize(*element->gameObject()), (Values{400, 200}));
}

// Shows and hides in fixed times and counts the calls.
class Timed : public engine::Component, public Morvane::UI::IUIAnimatable {
  public:
    float seconds = 0;
    int shows = 0;
    int hides = 0;
    // The comma counts the call first and then yields `seconds` as the result.
    float Show() override { return ++shows, seconds; }
    float Hide() override { return ++hides, seconds; }
};

TEST_F(ElementAnimationTest, TheProcessorStartsEveryEntryAndReportsTheLongestDelayedTime) {
    Morvane::UI::UIAnimationProcessor processor;
    std::vector<Timed*> timed;
    // At least one entry has to name std::pair, or the element type of the list can't be deduced.
    // Delay plus time gives 0.75, 1.0 and 0.5 s, so the entry without a delay is the longest.
    for (auto [delay, seconds] : {std::pair{0.5f, 0.25f}, {0.0f, 1.0f}, {0.25f, 0.25f}}) {
        GameObject* object = game.CreateObject("animatable");
        timed.push_back(object->AddComponent<Timed>());
        timed.back()->seconds = seconds;
        processor.animatableData.push_back({delay, object});
    }
    EXPECT_FLOAT_EQ(processor.Show(), 1.0f);
    EXPECT_FLOAT_EQ(processor.Show(), 0) << "already showing";
    EXPECT_FLOAT_EQ(processor.Hide(), 1.0f);
    EXPECT_FLOAT_EQ(processor.Hide(), 0) << "already hidden";
    // No frame was run, so the delayed entries were started within the call as well; the delay
    // shows only in the reported time. The repeated calls started nothing again.
    for (Timed* t : timed) {
        EXPECT_EQ(t->shows, 1);
        EXPECT_EQ(t->hides, 1);
    }
    EXPECT_FLOAT_EQ(Morvane::UI::UIAnimationProcessor{}.Show(), 0) << "an empty list";
}

}  // namespace
