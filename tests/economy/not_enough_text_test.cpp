/*
 * Exercises a notice that stays hidden until it is asked for, either through a static action
 * shared by the enabled controllers or by calling Show on one of them. It then stays visible for
 * its duration and hides itself. Time moves only through the engine's Step, so each test counts
 * frames to place its checks just before and just after the expiry.
 */
#include <gtest/gtest.h>

#include "economy/not_enough_text_controller.h"
#include "platform/engine.h"
#include "platform/ui/text.h"

namespace {

struct Notice {
    // Puts the text and its controller on one object and sets the duration before the first frame
    // runs.
    explicit Notice(engine::Engine& game, float showDuration = 1) {
        engine::GameObject* object = game.CreateObject("notice");
        text = object->AddComponent<engine::Text>();
        controller = object->AddComponent<NotEnoughTextController>();
        controller->showDuration = showDuration;
    }
    engine::Text* text;
    NotEnoughTextController* controller;
};

// A quarter is exact in binary, so four frames add up to exactly one second.
constexpr float kFrame = 0.25f;

TEST(NotEnoughText, HiddenUntilAskedThenShownForItsDurationInRealTime) {
    engine::Engine game;
    // Keeps the cap on a single frame's time above the quarter-second steps used here.
    game.clock().maximumDeltaTime = 1;
    Notice notice(game, 1);
    game.Step(kFrame);
    EXPECT_FALSE(notice.text->enabled()) << "hidden from its first frame";

    game.clock().timeScale = 0;  // paused: the notice keeps real time
    NotEnoughTextController::NotEnoughAction.Invoke();
    EXPECT_TRUE(notice.text->enabled());
    game.Step(kFrame);
    game.Step(kFrame);
    game.Step(kFrame);
    EXPECT_TRUE(notice.text->enabled());
    game.Step(kFrame);
    EXPECT_FALSE(notice.text->enabled()) << "gone one real second later";
}

TEST(NotEnoughText, AnotherRequestWhileShownRestartsTheOneCountdown) {
    engine::Engine game;
    game.clock().maximumDeltaTime = 1;
    Notice notice(game, 1);
    game.Step(kFrame);
    notice.controller->Show();
    game.Step(kFrame);
    game.Step(kFrame);
    notice.controller->Show();
    game.Step(kFrame);
    game.Step(kFrame);
    // Three frames after the latest request make 0.75 s, but 1.25 s since the first, so a
    // countdown that had not restarted would already have hidden the text.
    game.Step(kFrame);
    EXPECT_TRUE(notice.text->enabled()) << "a second after the first request, not the latest";
    game.Step(kFrame);
    EXPECT_FALSE(notice.text->enabled());
}

TEST(NotEnoughText, EveryEnabledNoticeAnswersAndADisabledOneLeavesTheList) {
    engine::Engine game;
    Notice first(game), second(game);
    game.Step(kFrame);
    // The action is static, so its listener count shows whether each controller joins and leaves
    // it properly.
    EXPECT_EQ(NotEnoughTextController::NotEnoughAction.count(), 2u);
    second.controller->set_enabled(false);
    NotEnoughTextController::NotEnoughAction.Invoke();
    EXPECT_TRUE(first.text->enabled());
    EXPECT_FALSE(second.text->enabled());

    // Switched off while shown, a notice does not stay on the screen for good.
    first.controller->set_enabled(false);
    EXPECT_FALSE(first.text->enabled());
    EXPECT_TRUE(NotEnoughTextController::NotEnoughAction.empty());
}

TEST(NotEnoughText, AskedBeforeItsFirstFrameItStillShows) {
    engine::Engine game;
    Notice notice(game);
    // The controller hides its text at the start, and that must not cancel a request that came
    // earlier.
    NotEnoughTextController::NotEnoughAction.Invoke();
    game.Step(kFrame);
    EXPECT_TRUE(notice.text->enabled());
}

}  // namespace
