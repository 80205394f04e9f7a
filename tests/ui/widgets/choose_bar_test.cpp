// The choose-bar framework, tried on a bar of colours of the tests' own: day locks, the ad
// lock kept in the preference store, VIP levels unlocking everything, picks after the
// interstitial with one highlight, receivers, and ordering.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "ads_desk.h"
#include "choose_bar_days.h"
#include "platform/render/animator.h"
#include "platform/ui/outline.h"
#include "platform/ui/text.h"
#include "ui/choose_bar/choose_bar.h"
#include "ui/choose_bar/choose_bar_button.h"
#include "ui/choose_bar/choose_bar_receiver.h"
#include "ui/widgets/small_widgets.h"
#include "widget_fixture.h"

namespace {

using engine::Vec2;
using widget_test::AdsDesk;

// Builds a bar of int-valued colour buttons, each holding 10 plus its position, and drives it with
// taps, day changes and VIP switches. Outcomes are read from the lock objects, the outlines, the
// ads desk's records and the receiver's list. Day and VIP flag are put in place before the bar is
// switched on, since that is when the buttons take up their locks. Build assembles the whole bar
// while it is off, and a test that changes the day or flag goes through Reenable.
class ColourButton : public BaseProject::UI::VN_UIComponents_ChooseBarButton<int> {
  public:
    int colour = 0;
    int GetOption() const override { return colour; }
    void SetOption(int option) override { colour = option; }
    std::string GetEventName() const override { return "ColourBar"; }
    // Joined to the event name this makes the preference key, so the colour 12 is kept under
    // "ColourBarColour12".
    std::string GetID() const override { return "Colour" + std::to_string(colour); }
};

class ColourBar : public BaseProject::UI::VN_UIComponents_ChooseBar<int, ColourButton> {};

class ColourReceiver
    : public BaseProject::UI::VN_UIComponents_ChooseBarReceiver<ColourBar, ColourButton, int> {
  public:
    // Picks in order of arrival with repeats kept, so a doubled listener would show as a second
    // entry.
    std::vector<int> heard;
    void OnObjectSelected(int colour) override { heard.push_back(colour); }
};

// What differs from button to button in Build; the defaults give one that is open from day 1 and
// needs no ad.
struct Look {
    int unlockAtDay = 1;
    bool onlyAds = false;
    bool interstitial = false;
};

class ChooseBarTest : public widget_test::WidgetFixture {
  protected:
    // Day and flag come before Build, whose last steps switch the bar on and so fix the first
    // locks.
    ChooseBarTest() {
        widget_test::SetDay(1);
        widget_test::SetVipLevelPlaying(false);
        Build();
    }

    // Three colours in a row at the bottom: free, from day 3, and by ad only.
    void Build(std::vector<Look> looks = {{1}, {3}, {1, true}}) {
        desk = game->CreateObject("ads")->AddComponent<AdsDesk>();
        engine::GameObject* object = MakeRect("Colours", {540, 300}, {1080, 200});
        // Off while the children and fields go in, so the buttons meet their first enable with
        // lock, unlock day and ad flags already set.
        object->SetActive(false);
        bar = object->AddComponent<ColourBar>();
        bar->id = "colours";
        MakeRect("Title", {-500, 0}, {60, 60}, object->transform());  // not an option
        for (int i = 0; i < static_cast<int>(looks.size()); ++i) {
            // Place gives canvas positions, but a child is placed from its parent's centre, so
            // kRow is taken off: button 0 goes to 240 - 540 = -300.
            engine::Button* tap =
                MakeButton("Colour" + std::to_string(i), Place(i) - kRow, object->transform());
            engine::GameObject* o = tap->gameObject();
            o->AddComponent<engine::Outline>();
            // Starts off, so an animator found running later was switched on by its button.
            o->AddComponent<engine::Animator>()->set_enabled(false);
            auto* button = o->AddComponent<ColourButton>();
            button->colour = 10 + i;
            button->unlockAtDay = looks[i].unlockAtDay;
            button->onlyAdsCanUnlock = looks[i].onlyAds;
            button->showInterstitial = looks[i].interstitial;
            engine::GameObject* lock = MakeRect("Lock", {0, 0}, {80, 80}, o->transform());
            // The label takes no raycasts, so it is never what a tap on the button lands on.
            MakeRect("LockText", {0, 0}, {80, 40}, lock->transform())
                ->AddComponent<engine::Text>()
                ->set_raycastTarget(false);
            button->lock = lock;
            button->lockByAdsObject = MakeRect("AdBadge", {60, 30}, {40, 40}, o->transform());
            buttons.push_back(button);
        }
        object->SetActive(true);
        receiver = game->CreateObject("receiver")->AddComponent<ColourReceiver>();
    }
    // Button centres at x 240, 540 and 840, used both for laying out and for tapping.
    static Vec2 Place(int i) { return {240.0f + 300.0f * static_cast<float>(i), 300}; }
    // The bar's centre; it must match the position given to "Colours" in Build or the taps miss
    // the buttons.
    static constexpr Vec2 kRow{540, 300};

    // The buttons lock or unlock for the day when they are next enabled.
    void PlayDay(int day) {
        widget_test::SetDay(day);
        Reenable();
    }
    void PlayVipLevel(bool vip) {
        widget_test::SetVipLevelPlaying(vip);
        Reenable();
    }
    // Switching the parent off and on takes every button under it through disable and enable
    // together.
    void Reenable() {
        bar->gameObject()->SetActive(false);
        bar->gameObject()->SetActive(true);
    }

    bool Locked(int i) const { return buttons[i]->lock->activeSelf(); }
    std::string LockText(int i) const {
        return buttons[i]->lock->GetComponentInChildren<engine::Text>(true)->text();
    }
    // Which buttons show their highlight.
    std::vector<int> Highlighted() const {
        std::vector<int> lit;
        for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
            // The highlight is judged by the outline's alpha alone, so an outline that is present
            // but transparent counts as unlit.
            if (buttons[i]->outline->effectColor().a > 0.5f) {
                lit.push_back(i);
            }
        }
        return lit;
    }

    AdsDesk* desk;
    ColourBar* bar;
    // Plain pointers to objects of the running game, indexed by position. Clear it before a
    // rebuild, because Build only appends.
    std::vector<ColourButton*> buttons;
    ColourReceiver* receiver;
};

TEST_F(ChooseBarTest, ADayLockOpensOnItsDayWithoutAnAd) {
    EXPECT_FALSE(Locked(0));
    EXPECT_TRUE(Locked(1));
    EXPECT_EQ(LockText(1), "UNLOCK ON DAY 3");
    EXPECT_TRUE(Locked(2));
    EXPECT_EQ(LockText(2), "") << "an ad-only option names no day";
    // Two impressions for the two locked buttons; the free one reports none.
    EXPECT_EQ(desk->impressions, (std::vector<std::string>{"ColourBar", "ColourBar"}));
    EXPECT_FALSE(buttons[1]->animator->enabled()) << "odd positions do not wiggle";
    EXPECT_TRUE(buttons[2]->animator->enabled());

    // Day 2 tries the edge just below the unlock day of 3.
    PlayDay(2);
    EXPECT_TRUE(Locked(1));
    PlayDay(3);
    EXPECT_FALSE(Locked(1));
    EXPECT_TRUE(Locked(2)) << "days never open an ad-only option";
    Tap(Place(1));
    EXPECT_EQ(receiver->heard, std::vector<int>{11});
    EXPECT_TRUE(desk->rewarded.empty());
}

TEST_F(ChooseBarTest, AnAdOnlyOptionStaysOpenInLaterRunsOnceItsAdSucceeded) {
    // The refused ad still counts as asked for, which is why two rewarded requests are expected
    // below for one unlocking.
    desk->grant = false;
    Tap(Place(2));
    EXPECT_TRUE(Locked(2));
    EXPECT_TRUE(receiver->heard.empty());
    desk->grant = true;
    Tap(Place(2));
    EXPECT_FALSE(Locked(2));
    EXPECT_EQ(receiver->heard, std::vector<int>{12});
    EXPECT_EQ(Highlighted(), std::vector<int>{2});
    EXPECT_FALSE(buttons[2]->animator->enabled());
    EXPECT_EQ(desk->rewarded, (std::vector<std::string>{"ColourBar", "ColourBar"}));

    // The restart ends the run that owned the old canvas and buttons. Without the clear,
    // buttons[2] would still point at the button of the earlier run.
    Restart();
    MakeCanvas();
    buttons.clear();
    Build();
    EXPECT_FALSE(Locked(2));
    EXPECT_TRUE(Locked(1));
    EXPECT_FALSE(buttons[2]->CanBehaveRewardedAdsButton());
    EXPECT_EQ(game->preferences().GetInt("ColourBarColour12"), 1);
}

TEST_F(ChooseBarTest, DuringAVipLevelEveryOptionIsOpen) {
    PlayVipLevel(true);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Locked(i)) << i;
    }
    // The flag is static and outlives the fixture, so it is put back.
    PlayVipLevel(false);
}

TEST_F(ChooseBarTest, APickComesAfterItsInterstitialAndLeavesOneHighlight) {
    // Set on a button that is already enabled, so the flag has to be read at the tap.
    buttons[0]->showInterstitial = true;
    Tap(Place(0));
    EXPECT_TRUE(receiver->heard.empty()) << "not before the interstitial has finished";
    EXPECT_EQ(desk->interstitials, std::vector<std::string>{"ColourBar"});
    desk->FinishInterstitial();
    EXPECT_EQ(receiver->heard, std::vector<int>{10});
    EXPECT_EQ(Highlighted(), std::vector<int>{0});

    // The receiver sits outside the bar, so switching the bar off and on keeps its list and the 10
    // stays in front of the 11.
    PlayDay(3);
    Tap(Place(1));
    EXPECT_EQ(receiver->heard, (std::vector<int>{10, 11}));
    EXPECT_EQ(Highlighted(), std::vector<int>{1});
}

TEST_F(ChooseBarTest, ReceiversListenOnceAndOnlyWhileEnabled) {
    receiver->gameObject()->SetActive(false);
    receiver->gameObject()->SetActive(true);
    receiver->OnEnable();  // a second enable must not double the listener
    Tap(Place(0));
    EXPECT_EQ(receiver->heard, std::vector<int>{10});
    receiver->gameObject()->SetActive(false);
    Tap(Place(0));
    EXPECT_EQ(receiver->heard, std::vector<int>{10});
}

TEST_F(ChooseBarTest, ShowingTheBarRaisesTheHelperFlagAndRequestedOptionsComeFirst) {
    bar->showing = false;
    bar->Show();
    EXPECT_TRUE(Core::UISystem::VN_UIComponents_ChooseBarHelper::isChooseBarEnable);
    bar->Hide();
    EXPECT_FALSE(Core::UISystem::VN_UIComponents_ChooseBarHelper::isChooseBarEnable);

    EXPECT_EQ(bar->GetAllOptions(), (std::vector<int>{10, 11, 12}));
    // Wrapped in std::any, as SortButtons takes them. Colour 10 is not asked for and falls behind
    // 12 and 11, while the title, being no option, keeps its place at the front.
    std::vector<std::any> requested{12, 11};
    bar->SortButtons(requested);
    std::vector<std::string> order;
    for (const auto& child : bar->gameObject()->children()) {
        order.push_back(child->name());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Title", "Colour2", "Colour1", "Colour0"}));
}

}  // namespace
