// The progress bars: fills that glide, map, loop and report arrivals once; the two
// percentages and their roundings; the sliding bar, its stars; the timed bar and its star.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/events/ui_events.h"
#include "platform/render/animator.h"
#include "platform/ui/text.h"
#include "ui/bars/progress_bar.h"
#include "ui/bars/progress_bar_text.h"
#include "ui/bars/round_bar.h"
#include "ui/bars/round_bar_with_stars.h"
#include "ui/bars/timed_bar.h"
#include "ui/generic_text.h"
#include "widget_fixture.h"

namespace {

using namespace Core::UISystem;

// Drives the bars by ratio or by time, steps the game, and reads the fill amount, image offset,
// text or star that comes out. Bars are built switched off and turned on once their fields are
// set. Tests that need the value at once choose the Direct speed calculator and step a frame or
// two, while the arrival test smooths its fill and waits whole seconds. Bars with an id can also
// be reached through static events, which other ids must ignore.
class ProgressBarsTest : public widget_test::WidgetFixture {
  protected:
    // A bar of one fill with its own image, built switched off; `setUp` shapes the fill.
    template <class Shape>
    VN_UIComponents_ProgressBar* MakeBar(Shape setUp) {
        engine::GameObject* object = MakeRect("bar");
        object->SetActive(false);
        auto* bar = object->AddComponent<VN_UIComponents_ProgressBar>();
        bar->id = "bar";
        VN_UIComponents_ProgressBarFillData fill;
        fill.fillImage = MakeRect("fill", {0, 0}, {200, 100}, object->transform())
                             ->AddComponent<engine::Image>();
        // Shaping has to come before the move: afterwards the bar holds the fill and changes to
        // the local one would be lost.
        setUp(fill);
        bar->fillData.push_back(std::move(fill));
        object->SetActive(true);
        return bar;
    }
    static float Shown(VN_UIComponents_ProgressBar& bar) {
        return bar.fillData[0].fillImage->fillAmount();
    }
};

TEST_F(ProgressBarsTest, FillsShowTheMappedAndLoopedValue) {
    struct Case {
        bool remap, loop;
        float min, max, value, shown;
    };
    // Remapping stretches 0 to 1 over min to max: 0.2 + 0.5 * 0.6 = 0.5. Looping keeps the
    // fraction, so 2.25 shows 0.25. The last case fixes the order: 0.75 is first mapped to 2.25
    // and then looped to 0.25; looping first would leave 2.25.
    for (const Case& c : std::vector<Case>{{true, false, 0.2f, 0.8f, 0.5f, 0.5f},
                                           {true, false, 0.2f, 0.8f, 1.0f, 0.8f},
                                           {false, true, 0, 1, 2.25f, 0.25f},
                                           {true, true, 0, 3, 0.75f, 0.25f}}) {
        auto* bar = MakeBar([&](VN_UIComponents_ProgressBarFillData& f) {
            f.speedCalculator.speedCalculatorType = Core::SpeedCalculatorType::Direct;
            f.remap = c.remap;
            f.loop = c.loop;
            f.remapMin = c.min;
            f.remapMax = c.max;
        });
        bar->SetRatio(c.value, 0);
        game->Step(kFrame);
        EXPECT_NEAR(Shown(*bar), c.shown, 1e-5f) << "value " << c.value;
    }
}

TEST_F(ProgressBarsTest, AnArrivalIsReportedOnceAndTheOneShotActionServesOneArrival) {
    auto* bar = MakeBar(
        [](VN_UIComponents_ProgressBarFillData& f) { f.speedCalculator.smoothTime = 0.3f; });
    std::vector<int> arrived;
    // Belongs to this bar and passes the index of the fill that arrived, here always 0.
    bar->FillEvent.AddListener([&](int index) { arrived.push_back(index); });
    int actions = 0;
    // Static and shared by all bars. It refers to a local, which is fine only because the first
    // arrival empties it before the test ends.
    VN_UIComponents_ProgressBar::OnFillAction.AddListener([&] { ++actions; });

    Seconds(1);
    EXPECT_TRUE(arrived.empty()) << "a fill that starts on its target reports nothing";

    // With a smooth time of 0.3 the fill is still moving after a quarter of a second, so an
    // arrival reported when the target is set would be caught here.
    bar->SetRatio(1, 0);
    Seconds(0.25f);
    EXPECT_TRUE(arrived.empty()) << "still on its way at " << bar->GetRatio(0);
    Seconds(3);
    EXPECT_EQ(arrived, std::vector<int>{0});
    EXPECT_NEAR(Shown(*bar), 1, 0.01f);

    // A new target makes a second arrival, which reaches the listener again but finds the one-shot
    // action gone.
    bar->SetRatio(0, 0);
    Seconds(3);
    EXPECT_EQ(arrived, (std::vector<int>{0, 0}));
    EXPECT_EQ(actions, 1) << "the one-shot action empties itself";
    EXPECT_TRUE(VN_UIComponents_ProgressBar::OnFillAction.empty());
}

TEST_F(ProgressBarsTest, ABarFillsByIdThroughTheEvent) {
    auto* bar = MakeBar([](VN_UIComponents_ProgressBarFillData& f) {
        f.speedCalculator.speedCalculatorType = Core::SpeedCalculatorType::Direct;
    });
    // Sent to another id first, with a different value, so a bar that took every event would still
    // have to end on its own 0.4.
    Core::Events::UIEvents::VN_Events_UI_ProgressBarFillEvent::Send("other", 0.9f, 0);
    Core::Events::UIEvents::VN_Events_UI_ProgressBarFillEvent::Send("bar", 0.4f, 0);
    game->Step(kFrame);
    EXPECT_FLOAT_EQ(Shown(*bar), 0.4f);
}

TEST(PercentTexts, TheFillTextRoundsHalvesToEvenTheSlidingBarAwayFromZero) {
    struct Case {
        float percent;
        const char* even;
        const char* away;
    };
    // 12.5 tells the two apart: 12 is the even neighbour and 13 the one away from zero. For 13.5
    // both rules give 14, and 99.6 is no half, so it simply rounds up.
    for (const Case& c : std::vector<Case>{{12.5f, "12%", "13%"},
                                           {13.5f, "14%", "14%"},
                                           {0.5f, "0%", "1%"},
                                           {50, "50%", "50%"},
                                           {99.6f, "100%", "100%"}}) {
        EXPECT_EQ(PercentHalfToEven(c.percent), c.even) << c.percent;
        EXPECT_EQ(PercentHalfAwayFromZero(c.percent), c.away) << c.percent;
    }
}

TEST_F(ProgressBarsTest, TheFillTextShowsTheBarsValue) {
    auto* bar = MakeBar([](VN_UIComponents_ProgressBarFillData& f) {
        f.speedCalculator.speedCalculatorType = Core::SpeedCalculatorType::Direct;
    });
    engine::GameObject* object = MakeRect("percent");
    auto* plain = object->AddComponent<engine::Text>();
    auto* wrapper = object->AddComponent<VN_UIComponents_GenericText>();
    wrapper->plainText = plain;
    auto* percent = object->AddComponent<VN_UIComponents_ProgressBarText>();
    percent->progressBar = bar;
    percent->text = wrapper;
    // 0.125 is 12.5 percent, a half that goes to the even 12.
    for (auto [ratio, shown] :
         std::vector<std::pair<float, std::string>>{{0.5f, "50%"}, {0.125f, "12%"}}) {
        bar->SetRatio(ratio, 0);
        // Two frames, so the check holds whichever of the bar and its text updates first.
        game->Step(kFrame);
        game->Step(kFrame);
        EXPECT_EQ(plain->text(), shown);
    }
}

class SlidingBarTest : public widget_test::WidgetFixture {
  protected:
    // One setup for the plain bar and the one with stars. The full image is 400 wide, the width by
    // which the expected offsets are reckoned.
    template <class TBar = RoundBarControl>
    TBar* MakeSlidingBar() {
        engine::GameObject* object = MakeRect("slider", {540, 960}, {400, 60});
        object->SetActive(false);
        object->AddComponent<engine::Animator>();
        auto* bar = object->AddComponent<TBar>();
        bar->id = "slider";
        bar->BarImage = object->AddComponent<engine::Image>();
        bar->FullBarImage =
            MakeRect("full", {0, 0}, {400, 60}, object->transform())->AddComponent<engine::Image>();
        bar->text =
            MakeRect("label", {0, 0}, {100, 60}, object->transform())->AddComponent<engine::Text>();
        bar->speedCalculator.speedCalculatorType = Core::SpeedCalculatorType::Direct;
        object->SetActive(true);
        return bar;
    }
    static float Slide(const RoundBarControl& bar) {
        return bar.FullBarImage->transform()->localPosition().x;
    }
};

TEST_F(SlidingBarTest, StartsFullAndShowsTheTimeAsAPercentSlidingTheImage) {
    RoundBarControl* bar = MakeSlidingBar();
    game->Step(kFrame);
    // The label shows the time itself as a percentage, not its share of the maximum, so a full bar
    // with a maximum of 1 reads "1%".
    EXPECT_EQ(bar->text->text(), "1%");
    EXPECT_FLOAT_EQ(Slide(*bar), 0) << "a flipped bar at its maximum sits in place";

    RoundBarControl::SetCurrent.Invoke("slider", 0.5f);
    game->Step(kFrame);
    EXPECT_EQ(bar->text->text(), "1%") << "0.5 rounds away from zero";
    // Half of the 400 wide image is missing, so it sits 200 to the left.
    EXPECT_FLOAT_EQ(Slide(*bar), -200) << "half way";

    RoundBarControl::SetTarget.Invoke("other", 0);
    // Unflipped, the bar shows what is left: 100 - 30 leaves 70 percent, and the missing 30
    // percent of 400 gives -120, while the label still shows the time of 30.
    bar->SetUp(100, false);
    bar->SetRatio(30);
    game->Step(kFrame);
    EXPECT_EQ(bar->text->text(), "30%");
    EXPECT_FLOAT_EQ(Slide(*bar), -120) << "unflipped, 70 of 100 left";
}

TEST_F(SlidingBarTest, StarsAreWonOnceEachAndAJumpWinsSeveral) {
    auto* bar = MakeSlidingBar<RoundBarControlWithStarsSystem>();
    bar->SetUp(100, true);
    std::vector<std::string> played;
    // Notes a state only when it differs from the last one noted, so a state that lasts several
    // frames counts once.
    auto record = [&] {
        std::string state = bar->animator->GetCurrentAnimatorStateInfo().name;
        if (!state.empty() && (played.empty() || played.back() != state)) {
            played.push_back(state);
        }
    };
    // A new bar starts full, so its calculator is set to 0 before the climb begins.
    bar->speedCalculator.Init(0);
    // Steps of 5 with a frame after each, small enough for every star's state to be seen in turn.
    for (int t = 0; t <= 100; t += 5) {
        bar->SetRatio(static_cast<float>(t));
        game->Step(kFrame);
        record();
    }
    // The capital S in the first name and the small ones after it are the states' own spelling and
    // must be kept.
    EXPECT_EQ(played, (std::vector<std::string>{"ProgressBar1Star", "ProgressBar2star",
                                                "ProgressBar3star"}));
    EXPECT_EQ(bar->GetNumberOfStars(), 3);
    bar->SetRatio(0);
    game->Step(kFrame);
    EXPECT_EQ(bar->GetNumberOfStars(), 3) << "stars are never lost";

    auto* jumper = MakeSlidingBar<RoundBarControlWithStarsSystem>();
    jumper->SetUp(100, true);
    // A fresh bar taken to 96 of 100 in one call, with no frame stepped: all three stars are
    // counted and the animator is already on the last one's state.
    jumper->SetCurrentTime(96);
    EXPECT_EQ(jumper->GetNumberOfStars(), 3);
    EXPECT_EQ(jumper->animator->GetCurrentAnimatorStateInfo().name, "ProgressBar3star");
}

class TimedBarTest : public widget_test::WidgetFixture {
  protected:
    // For the bar with a star the caller must pass a pointer to fill, as it is written through
    // without a check; the null default suits only the plain bar. The star's lines are compiled
    // for that type alone, since Bar need not have such a field.
    template <class TBar = Bar>
    TBar* MakeTimedBar(engine::GameObject** star = nullptr) {
        engine::GameObject* object = MakeRect("timed");
        object->SetActive(false);
        auto* bar = object->AddComponent<TBar>();
        bar->FullBarImage = object->AddComponent<engine::Image>();
        if constexpr (std::is_same_v<TBar, BarWithStarInTheEnd>) {
            *star = MakeRect("star", {0, 0}, {50, 50}, object->transform());
            bar->star = *star;
        }
        object->SetActive(true);
        return bar;
    }
};

TEST_F(TimedBarTest, FillsWithTimeWhenFlippedAndCountsDownOtherwise) {
    Bar* bar = MakeTimedBar();
    bar->InitTheBar(100, true);
    EXPECT_FLOAT_EQ(bar->FullBarImage->fillAmount(), 0);
    bar->SetCurrentTime(30);
    EXPECT_FLOAT_EQ(bar->FullBarImage->fillAmount(), 0.3f);
    // Zero here means no time left, not an empty picture: a flipped bar ends full and an unflipped
    // one, below, ends empty.
    bar->SetTheBarZero();
    EXPECT_FLOAT_EQ(bar->FullBarImage->fillAmount(), 1);

    bar->InitTheBar(100, false);
    bar->SetCurrentTime(30);
    // Counting down, 100 - 30 leaves 0.7 of the bar.
    EXPECT_FLOAT_EQ(bar->FullBarImage->fillAmount(), 0.7f);
    bar->SetCurrentTime(130);
    EXPECT_FLOAT_EQ(bar->FullBarImage->fillAmount(), 0) << "held to the bar";
    bar->SetTheBarZero();
    EXPECT_FLOAT_EQ(bar->FullBarImage->fillAmount(), 0);
}

TEST_F(TimedBarTest, TheStarGrowsInOnceWhileTheBarStaysFull) {
    engine::GameObject* star = nullptr;
    auto* bar = MakeTimedBar<BarWithStarInTheEnd>(&star);
    bar->InitTheBar(100, true);
    EXPECT_FLOAT_EQ(star->transform()->localScale().x, 0);
    // One short of full and held for a second, so a star that came early would have time to grow.
    bar->SetCurrentTime(99);
    Seconds(1);
    EXPECT_FLOAT_EQ(star->transform()->localScale().x, 0) << "not full yet";

    // The caller feeds the full time every frame, as the stars' tweens do. Half way through
    // its half second the one tween overshoots, as its out-back ease does.
    std::vector<float> scales;
    // Six frames make 0.75 seconds, enough for the half-second tween to finish.
    for (int frame = 0; frame < 6; ++frame) {
        bar->SetCurrentTime(100);
        game->Step(kFrame);
        scales.push_back(star->transform()->localScale().x);
    }
    // The second frame is a quarter of a second in. With the usual out-back constants that is 1 -
    // 2.70158 / 8 + 1.70158 / 4 = 1.0877. A tween started afresh by every call would not have come
    // that far.
    EXPECT_NEAR(scales[1], 1.0877f, 1e-3f) << "one tween, half way";
    EXPECT_EQ(scales.back(), 1.0f) << "the tween played out";
}

}  // namespace
