#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/input/pointer_event_queue.h"
#include "platform/input/pointer_input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/pointer_handlers.h"
#include "ui/ui_fixture.h"

namespace {

using engine::PointerEvent;
using engine::Vec2;

std::vector<std::string> g_log;

// Records every pointer event it receives, with its object's name.
class Recorder : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler,
                 public engine::PointerClickHandler,
                 public engine::PointerEnterHandler,
                 public engine::PointerExitHandler {
  public:
    void OnPointerDown(PointerEvent&) override { Note("down"); }
    void OnPointerUp(PointerEvent&) override { Note("up"); }
    void OnPointerClick(PointerEvent& e) override {
        Note("click");
        clickPress = e.pressPosition;
    }
    void OnPointerEnter(PointerEvent&) override { Note("enter"); }
    void OnPointerExit(PointerEvent&) override { Note("exit"); }
    Vec2 clickPress;

  private:
    void Note(const char* what) { g_log.push_back(gameObject()->name() + " " + what); }
};

constexpr Vec2 kPanelPoint{200, 200};
constexpr Vec2 kCardPoint{540, 960};

struct EventsFixture : ui_test::UiFixture {
    EventsFixture() {
        g_log.clear();
        panel = MakeImage("panel", {540, 960}, {1000, 1800});
        panel->gameObject()->AddComponent<Recorder>();
        card = MakeImage("card", {0, 0}, {200, 200}, panel->transform());
        recorder = card->gameObject()->AddComponent<Recorder>();
    }
    engine::Image* panel;
    engine::Image* card;
    Recorder* recorder;
};

TEST(PointerEvents, OneFrameTapEntersPressesReleasesClicksAndLeaves) {
    EventsFixture ui;
    ui.Tap(kCardPoint);
    // The card's handlers take the press; the panel is only entered and left, as its ancestor.
    EXPECT_EQ(g_log, (std::vector<std::string>{"panel enter", "card enter", "card down", "card up",
                                               "card click", "card exit", "panel exit"}));
}

TEST(PointerEvents, HeldPressSpreadsOverFramesAndFollowsTheFinger) {
    EventsFixture ui;
    float now = ui.game.clock().unscaledTime;
    ui.pointer().PlayScript({{now + 0.01f, now + 0.5f, kCardPoint, kPanelPoint}});
    ui.game.RunFrames(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"panel enter", "card enter", "card down"}));
    g_log.clear();
    ui.game.RunFrames(40);
    // Off the card while held; the release goes to the card that took the press, no click.
    EXPECT_EQ(g_log, (std::vector<std::string>{"card exit", "card up", "panel exit"}));
}

TEST(PointerEvents, ClickGoesToTheObjectPressedEvenIfOnlyAnAncestorHandlesIt) {
    EventsFixture ui;
    ui.card->gameObject()->GetComponent<Recorder>()->set_enabled(false);
    ui.Tap(kCardPoint);
    EXPECT_EQ(g_log, (std::vector<std::string>{"panel enter", "panel down", "panel up",
                                               "panel click", "panel exit"}));
}

TEST(PointerEvents, APressWhosePointerVanishesEndsWithoutAClick) {
    EventsFixture ui;
    float now = ui.game.clock().unscaledTime;
    ui.pointer().PlayScript({{now + 0.01f, now + 100, kCardPoint}});
    ui.game.RunFrames(2);
    g_log.clear();
    ui.pointer().PlayScript({});  // a replay that starts over, say
    ui.game.RunFrames(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"card up", "card exit", "panel exit"}));
}

// A finger lifted from the card and put down on the panel between two frames: the release is
// judged where it was lifted, so the card still gets its click.
TEST(PointerEvents, AReleaseFollowedByAPressInOneFrameClicksWhereTheFingerWasLifted) {
    EventsFixture ui;
    auto queue = std::make_unique<engine::PointerEventQueue>(false);
    engine::PointerEventQueue& finger = *queue;
    ui.pointer().UseFeed(std::move(queue));
    finger.Press(kCardPoint);
    ui.game.RunFrames(1);
    g_log.clear();

    finger.Release(kCardPoint);
    finger.Press(kPanelPoint);
    ui.game.RunFrames(1);
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"card up", "card click", "card exit", "panel down"}));
}

TEST(PointerEvents, ADisabledEventSystemDeliversNothing) {
    EventsFixture ui;
    ui.game.Subsystem<engine::EventSystem>().set_enabled(false);
    ui.Tap(kCardPoint);
    EXPECT_TRUE(g_log.empty());
}

}  // namespace
