// The small widgets: the tap-to-start button (behind a rewarded ad or not), the reload
// button, the one that goes at a tap on the world, and the on-screen test of a rect.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads_desk.h"
#include "foundation/events/level_events.h"
#include "input/input_manager.h"
#include "sdk/analytics/analytics_data_saver.h"
#include "ui/widgets/level_buttons.h"
#include "ui/widgets/level_tap_to_start_button.h"
#include "ui/widgets/rate_us_button.h"
#include "ui/widgets/small_widgets.h"
#include "widget_fixture.h"

namespace {

using BaseProject::UI::VN_UIComponenets_LevelTapToStartButton;
using engine::Vec2;

// Both the centre of the buttons built here and the point tapped. At 200 by 100 a button covers x
// 440 to 640 and y 250 to 350.
constexpr Vec2 kOnButton{540, 300};

using widget_test::AdsDesk;

class SmallWidgetsTest : public widget_test::WidgetFixture {
  protected:
    SmallWidgetsTest() {
        desk = game->CreateObject("ads")->AddComponent<AdsDesk>();
        VN_UIComponenets_LevelTapToStartButton::Pressed.AddListener([this] { ++starts; }, this);
    }
    // The event is static and outlives the fixture, while the listener captures `this`: left
    // registered, a press in a later test would count into a destroyed object.
    ~SmallWidgetsTest() override {
        VN_UIComponenets_LevelTapToStartButton::Pressed.RemoveListener(this);
    }

    // Adds the widget to a switched-off button, so it wakes only at the last SetActive, after
    // setUp has written its fields. Without a setUp the widget keeps its defaults.
    template <class TButton>
    TButton* MakeWidgetButton(const std::function<void(TButton&)>& setUp = nullptr) {
        engine::Button* button = MakeButton("button", kOnButton);
        button->gameObject()->SetActive(false);
        auto* widget = button->gameObject()->AddComponent<TButton>();
        if (setUp) {
            setUp(*widget);
        }
        button->gameObject()->SetActive(true);
        return widget;
    }
    AdsDesk* desk;
    int starts = 0;
};

TEST_F(SmallWidgetsTest, APlainTapToStartStartsAtOnce) {
    MakeWidgetButton<VN_UIComponenets_LevelTapToStartButton>();
    Tap(kOnButton);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(desk->impressions.empty());
    EXPECT_TRUE(desk->rewarded.empty());
}

TEST_F(SmallWidgetsTest, ARewardedTapToStartShowsItsImpressionPerEnableAndStartsOnlyOnSuccess) {
    // Set before the button is built, because the first impression is reported on enabling and
    // already carries this number.
    BaseProject::SDK::VN_Analytics_AnalyticsDataSaver::AnalyticsData().regularMission.missionID = 7;
    auto* button = MakeWidgetButton<VN_UIComponenets_LevelTapToStartButton>(
        [](VN_UIComponenets_LevelTapToStartButton& b) {
            b.isRv = true;
            b.adsLocation = "StartLevelRv";
        });
    // MakeWidgetButton's own switch-on gave the first impression; this off and on gives the
    // second.
    button->gameObject()->SetActive(false);
    button->gameObject()->SetActive(true);
    EXPECT_EQ(desk->impressions, (std::vector<std::string>{"StartLevelRv", "StartLevelRv"}));

    // A refused advertisement is still recorded as a request, so two taps leave two entries in
    // `rewarded` but one start. With the two impressions that makes four entries in `levels`.
    desk->grant = false;
    Tap(kOnButton);
    EXPECT_EQ(starts, 0) << "no start without the advertisement";
    desk->grant = true;
    Tap(kOnButton);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(desk->rewarded.size(), 2u);
    EXPECT_EQ(desk->levels, (std::vector<int>{7, 7, 7, 7})) << "the regular mission counter";
}

// Counts the requests for the current progression's level.
class LevelLoads : public engine::Component {
  public:
    using Load = Core::Events::LevelEvents::VN_Events_Level_LoadCurrentProgressionEvent;
    int asked = 0;
    void OnEnable() override { Load::Subscribe(this, &LevelLoads::Asked); }
    void OnDisable() override { Load::Unsubscribe(this, &LevelLoads::Asked); }
    void Asked() { ++asked; }
};

TEST_F(SmallWidgetsTest, TheReloadButtonsAskForTheCurrentProgression) {
    auto* loads = game->CreateObject("loads")->AddComponent<LevelLoads>();
    MakeWidgetButton<Core::UISystem::VN_UIComponents_LoadCurrentProgressionButton>();
    Tap(kOnButton);
    EXPECT_EQ(loads->asked, 1);
    // No button or tap here: the sends are called directly. Next and restart raise the same event,
    // so the count goes from 1 to 3.
    auto* level =
        game->CreateObject("level")->AddComponent<Core::UISystem::VN_UIComponents_LevelButton>();
    level->SendLoadNextLevelEvent();
    level->SendRestartLevelEvent();
    EXPECT_EQ(loads->asked, 3);
}

TEST_F(SmallWidgetsTest, TheRateUsButtonGoesAfterOneTap) {
    auto* rateUs = MakeWidgetButton<Core::UISystem::VN_UI_RateUsButton>();
    // A weak handle, which reads as false once its object is destroyed; the raw `rateUs` pointer
    // could not tell.
    engine::Ref<engine::GameObject> object(rateUs->gameObject());
    Tap(kOnButton);
    game->Step(kFrame);
    EXPECT_FALSE(object);
}

TEST_F(SmallWidgetsTest, DeactivateOnClickGoesAtATapOnTheWorldOnly) {
    MakeMainCamera();
    Core::VN_Input_InputManager::Instance();
    MakeButton("ui", kOnButton);
    engine::GameObject* hint = game->CreateObject("hint");
    hint->AddComponent<Core::UISystem::VN_Extras_DeactivateOnClick>();
    game->Step(kFrame);
    // The tap on the UI comes first: once a world tap has switched the hint off, it could no
    // longer show that a UI tap spares it.
    Tap(kOnButton);
    EXPECT_TRUE(hint->activeSelf());
    Tap({540, 1200});
    EXPECT_FALSE(hint->activeSelf());
}

TEST_F(SmallWidgetsTest, ARectIsOnScreenOnlyWhenAllOfItIs) {
    using Core::UISystem::VN_UI_RectTransformVisibility;
    struct Case {
        Vec2 centre, size;
        bool visible;
    };
    // The screen spans 1080 by 1920. The second rect fills it exactly, so touching an edge still
    // counts as on screen. The last three stick out slightly: a left edge at 100 - 101 = -1, a top
    // at 1871 + 50 = 1921, and a width from -0.5 to 1080.5.
    for (const Case& c : std::vector<Case>{{{540, 960}, {200, 100}, true},
                                           {{540, 960}, {1080, 1920}, true},
                                           {{100, 960}, {202, 100}, false},
                                           {{540, 1871}, {200, 100}, false},
                                           {{540, 960}, {1081, 100}, false}}) {
        engine::GameObject* object = MakeRect("area", c.centre, c.size);
        EXPECT_EQ(VN_UI_RectTransformVisibility::IsVisibleOnScreen(
                      *static_cast<engine::RectTransform*>(object->transform())),
                  c.visible)
            << c.centre.x << "," << c.centre.y << " size " << c.size.x;
    }
}

}  // namespace
