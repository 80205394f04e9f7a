/*
 * Drives scripted pointer presses through a small UI and checks what a button makes of them:
 * clicks, refusals, states and tints. A press goes to the frontmost graphic under the pointer, and
 * the button then answers according to its own switches and the groups above it. Every test builds
 * its own fixture, so no state passes between them. Tints fade over several frames, so those
 * checks run frames before they read a colour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "ui/ui_fixture.h"

namespace {

using engine::Button;
using engine::Color;
using engine::Image;
using engine::Vec2;

// The button reaches 150 to each side and 60 up and down from here, so it covers x 390 to 690 and
// y 900 to 1020. The other point is far outside that.
constexpr Vec2 kOnButton{540, 960};
constexpr Vec2 kOffButton{540, 300};

// A 300x120 button in the middle of the screen that counts its clicks.
struct ClickFixture : ui_test::UiFixture {
    // The listener keeps `this`, so the fixture must stay where it was built for as long as the
    // button can be clicked. `clicks` is already 0 when this body runs, since member initialisers
    // come first.
    ClickFixture() {
        image = MakeImage("button", kOnButton, {300, 120});
        button = image->gameObject()->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }
    Image* image;
    Button* button;
    int clicks = 0;
};

TEST(Button, TapRunsTheClickListenersOnce) {
    ClickFixture ui;
    ui.Tap(kOnButton);
    EXPECT_EQ(ui.clicks, 1);
    ui.Press(kOnButton, kOnButton, 5);
    EXPECT_EQ(ui.clicks, 2);
    ui.Tap(kOffButton);
    EXPECT_EQ(ui.clicks, 2);
}

TEST(Button, ClickNeedsPressAndReleaseOnTheButton) {
    ClickFixture ui;
    ui.Press(kOnButton, kOffButton, 3);
    EXPECT_EQ(ui.clicks, 0) << "dragged off";
    ui.Press(kOffButton, kOnButton, 3);
    EXPECT_EQ(ui.clicks, 0) << "dragged on";
    // A shift of 100 stays inside the half width of 150, so press and release both land on the
    // button.
    ui.Press(kOnButton, kOnButton + Vec2{100, 0}, 3);
    EXPECT_EQ(ui.clicks, 1) << "moved but still on it";
}

TEST(Button, ClickOnALabelReachesTheButtonBelowIt) {
    ClickFixture ui;
    auto* label = ui.MakeImage("label", {0, 0}, {100, 40}, ui.button->transform());
    ui.Tap(kOnButton);
    EXPECT_EQ(ui.clicks, 1);
    // Confirms that the label really is the frontmost hit. Without this the test would also pass
    // if the label never caught the pointer, and would say nothing about clicks passing up to the
    // parent.
    EXPECT_EQ(ui.game.Subsystem<engine::EventSystem>().RaycastAll(kOnButton).front().graphic,
              label);
}

TEST(Button, OnlyInteractableUncoveredButtonsAreClicked) {
    // `change` is a plain function pointer, so the lambdas below can capture nothing and get the
    // fixture as an argument.
    struct Case {
        const char* name;
        void (*change)(ClickFixture&);
        int expectedClicks;
    };
    const std::vector<Case> cases = {
        {"interactable", [](ClickFixture&) {}, 1},
        {"not interactable", [](ClickFixture& ui) { ui.button->set_interactable(false); }, 0},
        {"button component disabled", [](ClickFixture& ui) { ui.button->set_enabled(false); }, 0},
        {"under a non-interactable group",
         [](ClickFixture& ui) {
             // The group sits on the canvas above the button; the button's own interactable flag
             // stays on.
             ui.canvas->gameObject()->AddComponent<engine::CanvasGroup>()->set_interactable(false);
         },
         0},
        {"covered by a later graphic",
         [](ClickFixture& ui) {
             // Made after the button on the same canvas, so it lies in front. It is 400 high
             // around the same centre and hides the button completely.
             ui.MakeImage("curtain", kOnButton, {1080, 400});
         },
         0},
        {"covered by a graphic that lets the pointer through",
         [](ClickFixture& ui) {
             ui.MakeImage("curtain", kOnButton, {1080, 400})->set_raycastTarget(false);
         },
         1},
        {"covered by a higher canvas",
         [](ClickFixture& ui) {
             engine::Canvas* popup = ui.MakeCanvas("Popup", 1);
             // Being first among its siblings would put the popup behind, so only its sorting
             // order can bring it to the front.
             popup->transform()->SetAsFirstSibling();
             ui.MakeImage("dim", kOnButton, {1080, 1920})
                 ->transform()
                 ->SetParent(popup->transform(), true);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, so that a change made by one cannot affect the next.
        ClickFixture ui;
        c.change(ui);
        ui.Tap(kOnButton);
        EXPECT_EQ(ui.clicks, c.expectedClicks);
    }
}

// A greyed button tapped answers with its refusal listeners (the upgrade buttons shake), and a
// greyed one that is switched off answers nothing.
TEST(Button, AGreyedButtonTappedRunsItsRefusalListeners) {
    ClickFixture ui;
    int refusals = 0;
    ui.button->onRefusedClick.AddListener([&] { ++refusals; });
    ui.Tap(kOnButton);
    EXPECT_EQ(refusals, 0) << "an interactable button refused";
    ui.button->set_interactable(false);
    // A refusal takes the place of a click: `refusals` goes up while `clicks` stays at the 1 from
    // the first tap.
    ui.Tap(kOnButton);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(ui.clicks, 1);
    ui.button->set_enabled(false);
    ui.Tap(kOnButton);
    EXPECT_EQ(refusals, 1);
}

TEST(Button, TintsItsTargetForEachState) {
    ClickFixture ui;
    engine::ColorSet colors;
    colors.normalColor = {1, 1, 1, 1};
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.disabledColor = {0.2f, 0.2f, 0.2f, 0.4f};
    colors.colorMultiplier = 1;
    colors.fadeDuration = 0.1f;
    ui.button->set_colors(colors);
    // The image's own colour is kept apart from the tint, and the two are multiplied for drawing.
    // Red {1, 0, 0, 1} under the pressed tint of 0.5 gives {0.5, 0, 0, 1}.
    ui.image->set_color({1, 0, 0, 1});

    float now = ui.game.clock().unscaledTime;
    // The press is held for nearly a second. The first 30 frames end inside it, with the 0.1 s
    // fade already over, and the next 40 run past the release.
    ui.pointer().PlayScript({{now + 0.01f, now + 1.0f, kOnButton}});
    ui.game.RunFrames(30);
    EXPECT_EQ(ui.button->currentState(), Button::State::Pressed);
    EXPECT_EQ(ui.image->tintColor(), colors.pressedColor);
    EXPECT_EQ(ui.image->renderedColor(), (Color{0.5f, 0, 0, 1}));
    ui.game.RunFrames(40);
    EXPECT_EQ(ui.button->currentState(), Button::State::Normal);
    EXPECT_EQ(ui.image->tintColor(), colors.normalColor);

    // The tint fades over the set time, in real seconds even when the game is paused.
    ui.game.clock().timeScale = 0;
    // After three frames red is still above the disabled 0.2, so the fade is under way; after
    // eight it has arrived exactly. A fade on game time would never move here, as the time scale
    // is 0.
    ui.button->set_interactable(false);
    ui.game.RunFrames(3);
    EXPECT_GT(ui.image->tintColor().r, colors.disabledColor.r);
    ui.game.RunFrames(5);
    EXPECT_EQ(ui.image->tintColor(), colors.disabledColor);
    EXPECT_EQ(ui.image->color(), (Color{1, 0, 0, 1}));

    // A group above that turns non-interactable greys the button without telling it.
    ui.button->set_interactable(true);
    ui.game.RunFrames(10);
    EXPECT_EQ(ui.image->tintColor(), colors.normalColor);
    // Nothing is called on the button itself, so it has to notice the group's state while frames
    // run.
    ui.canvas->gameObject()->AddComponent<engine::CanvasGroup>()->set_interactable(false);
    ui.game.RunFrames(10);
    EXPECT_EQ(ui.button->currentState(), Button::State::Disabled);
    EXPECT_EQ(ui.image->tintColor(), colors.disabledColor);
}

// Reads the UI state in Update, as the game's input manager does.
class OverUIProbe : public engine::Component {
  public:
    // Adds one entry per frame, so the position in the list tells which frame an answer belongs
    // to.
    void Update() override { overUI.push_back(engine::EventSystem::current()->IsPointerOverUI()); }
    std::vector<bool> overUI;
};

TEST(Button, ATapThatHidesItsButtonStillCountsAsOverTheUIThatFrame) {
    ClickFixture ui;
    // The click switches off the only graphic under the pointer during the tap's own frame. A
    // fresh look at the screen afterwards would find nothing there, and the game would take the
    // tap as its own.
    ui.button->onClick.AddListener([&ui] { ui.image->gameObject()->SetActive(false); });
    auto* probe = ui.game.CreateObject("probe")->AddComponent<OverUIProbe>();
    ui.game.RunFrames(1);
    ui.Tap(kOnButton);
    ui.game.RunFrames(1);
    EXPECT_EQ(ui.clicks, 1);
    EXPECT_FALSE(ui.image->gameObject()->activeSelf());
    // The entries are the frame before the tap, the tap's single frame and the frame after it.
    // Only the middle one is over the UI, so the answer holds for that frame and no longer.
    EXPECT_EQ(probe->overUI, (std::vector<bool>{false, true, false}));
}

}  // namespace
