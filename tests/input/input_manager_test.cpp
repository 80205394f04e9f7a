/*
 * Checks which pointer presses become Tap, Hold and Up, and which of those a handler turns into a
 * gesture. A test plays scripted presses, or moves a finger by hand, steps whole frames and
 * compares the two traces of the fixture: what the manager raised and what the handlers heard. The
 * two can differ, because a handler follows a gesture of its own and ignores callbacks that do not
 * fit it. Presses that begin on the button are the special case, decided by where the press
 * started rather than where the finger is now.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_fixture.h"
#include "input/input_mechanics.h"

namespace {

using engine::ScriptedPress;
using input_test::InputFixture;
using input_test::Vec2;

// In pixels from the lower left. A button of kButtonSize centred on kOnButton covers x 340 to 740
// and y 1420 to 1580, so kWorld, at y 400, is well clear of it.
constexpr Vec2 kWorld{540, 400};
constexpr Vec2 kOnButton{540, 1500};
constexpr Vec2 kButtonSize{400, 160};

// Frame k (from 1) ends at k/60 s; times in the middle of a frame avoid rounding at the edges.
float During(int frame, float part = 0.5f) {
    // During(2) is (2 - 1 + 0.5) / 60 = 0.025 s, the middle of the second frame; During(2, 0.2f)
    // is 0.02 s, early in the same frame.
    return (static_cast<float>(frame) - 1 + part) * input_test::kFrame;
}

std::vector<std::string> ManagerLines(const std::vector<InputFixture::FrameTrace>& frames) {
    std::vector<std::string> out;
    for (const auto& f : frames) {
        out.push_back(f.manager);
    }
    return out;
}
std::vector<std::string> HandlerLines(const std::vector<InputFixture::FrameTrace>& frames) {
    std::vector<std::string> out;
    for (const auto& f : frames) {
        out.push_back(f.handlers);
    }
    return out;
}

using Lines = std::vector<std::string>;

// Within a frame the manager raises Tap before Hold, and Hold is raised in the press's first frame
// too. The frame of a release has no Hold unless a press also began in it. Handlers are called in
// the order they were made, with a callback reaching both before the next one is raised.
TEST(InputManager, FrameOrderOfTapHoldAndUp) {
    struct Case {
        const char* name;
        std::vector<ScriptedPress> presses;
        Lines manager;
        Lines handlers;
    };
    const std::vector<Case> cases = {
        {"held over frames",
         {{During(2), During(5), kWorld}},
         {"-", "Tap Hold", "Hold", "Hold", "Up", "-"},
         {"-", "a.OnTap b.OnTap a.OnTapHold b.OnTapHold", "a.OnTapHold b.OnTapHold",
          "a.OnTapHold b.OnTapHold", "a.OnTapUp b.OnTapUp", "-"}},
        {"press and release in one frame",
         {{During(2, 0.2f), During(2, 0.8f), kWorld}},
         {"-", "Tap Hold Up", "-"},
         {"-", "a.OnTap b.OnTap a.OnTapHold b.OnTapHold a.OnTapUp b.OnTapUp", "-"}},
        // The release belongs to the earlier press: it must not end the press just begun.
        {"release then a new press in one frame",
         {{During(1), During(3, 0.2f), kWorld}, {During(3, 0.6f), During(5), kWorld}},
         {"Tap Hold", "Hold", "Up Tap Hold", "Hold", "Up"},
         {"a.OnTap b.OnTap a.OnTapHold b.OnTapHold", "a.OnTapHold b.OnTapHold",
          "a.OnTapUp b.OnTapUp a.OnTap b.OnTap a.OnTapHold b.OnTapHold", "a.OnTapHold b.OnTapHold",
          "a.OnTapUp b.OnTapUp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, so the clock the script runs on and the gestures of the
        // handlers start afresh.
        InputFixture input;
        input.MakeHandler("a");
        input.MakeHandler("b");
        input.game.Subsystem<engine::PointerInput>().PlayScript(c.presses);
        // The length of the expected list sets how many frames are played, so both lists of a case
        // need the same length.
        auto frames = input.Frames(static_cast<int>(c.manager.size()));
        EXPECT_EQ(ManagerLines(frames), c.manager);
        EXPECT_EQ(HandlerLines(frames), c.handlers);
    }
}

TEST(InputManager, PressesThatStartOnTheUiReachNoHandler) {
    InputFixture input;
    input.MakeButton(kOnButton, kButtonSize);
    input.MakeHandler("h");
    // On the button, dragged off it into the world while held, released there.
    input.game.Subsystem<engine::PointerInput>().PlayScript(
        {{During(1), During(4), kOnButton, kWorld}, {During(6), During(7), kWorld}});
    auto frames = input.Frames(7);
    // The manager still raises Up in frame 4 for the UI press, though it raised neither Tap nor
    // Hold for it. The handler began no gesture, so that Up passes it by.
    EXPECT_EQ(ManagerLines(frames), (Lines{"-", "-", "-", "Up", "-", "Tap Hold", "Up"}));
    EXPECT_EQ(HandlerLines(frames),
              (Lines{"-", "-", "-", "-", "-", "h.OnTap h.OnTapHold", "h.OnTapUp"}))
        << "the UI press's release is ignored; the next press, off the UI, is the game's";
    EXPECT_FALSE(input.manager->IsTappedUI());
}

TEST(InputManager, PressThatStartsInTheWorldStaysTheGamesOverTheUi) {
    InputFixture input;
    input.MakeButton(kOnButton, kButtonSize);
    input.MakeHandler("h");
    // The finger glides evenly over one frame's time, so at the end of frame 1 it has covered 95
    // percent of the way: y = 400 + 0.95 * 1100 = 1445, inside the button's 1420 to 1580. Judging
    // by the current position would take this for a UI press.
    input.game.Subsystem<engine::PointerInput>().PlayScript(
        {{During(1, 0.05f), During(2, 0.05f), kWorld, kOnButton}});
    // By the end of its first frame the finger is on the button already.
    auto frames = input.Frames(2);
    EXPECT_EQ(HandlerLines(frames), (Lines{"h.OnTap h.OnTapHold", "h.OnTapUp"}));
    EXPECT_EQ(input.clicks, 0);
}

// The finger is moved by hand here so that the flag can be read between frames: after the press,
// after a drag off the button, and after the release.
TEST(InputManager, IsTappedUiLastsFromPressToRelease) {
    InputFixture input;
    input.MakeButton(kOnButton, kButtonSize);
    input_test::FingerFeed& finger = input.UseFinger();
    finger.Down(kOnButton);
    input.Frame();
    EXPECT_TRUE(input.manager->IsTappedUI());
    finger.MoveTo(kWorld);
    input.Frame();
    EXPECT_TRUE(input.manager->IsTappedUI()) << "set by where the press began";
    finger.Up();
    input.Frame();
    EXPECT_FALSE(input.manager->IsTappedUI());
}

TEST(InputManager, UiTapsOnlyReachTheGameWhenUiClicksAreEnabled) {
    struct Case {
        bool enableUIClick;
        bool buttonHidesOnClick;
        const char* expected;
    };
    // Press and release fall in one frame, so a tap that gets through gives the whole gesture in a
    // single trace. Hiding the button must not change the answer in either setting.
    for (Case c : {Case{false, false, "-"}, Case{false, true, "-"},
                   Case{true, false, "h.OnTap h.OnTapHold h.OnTapUp"},
                   Case{true, true, "h.OnTap h.OnTapHold h.OnTapUp"}}) {
        SCOPED_TRACE(std::string("enableUIClick ") + (c.enableUIClick ? "on" : "off") +
                     (c.buttonHidesOnClick ? ", button hides on click" : ""));
        InputFixture input;
        engine::Button* button = input.MakeButton(kOnButton, kButtonSize);
        if (c.buttonHidesOnClick) {
            // Clicked at the input stage, before the manager looks: the tap still began on it.
            engine::GameObject* object = button->gameObject();
            // Added after the counter from MakeButton, so the click is counted as well as hiding
            // the button.
            button->onClick.AddListener([object] { object->SetActive(false); });
        }
        input.manager->enableUIClick = c.enableUIClick;
        input.MakeHandler("h");
        input.game.Subsystem<engine::PointerInput>().PlayScript(
            {{During(1, 0.2f), During(1, 0.8f), kOnButton}});
        EXPECT_EQ(input.Frame().handlers, c.expected);
        EXPECT_EQ(input.clicks, 1) << "the button works either way";
    }
}

// The press and its release both pass while the camera's object is inactive, so no gesture is left
// over when it returns, and the next press starts a normal one.
TEST(InputManager, NothingIsRaisedWithoutAMainCamera) {
    InputFixture input;
    input.MakeHandler("h");
    input.camera->gameObject()->SetActive(false);
    input_test::FingerFeed& finger = input.UseFinger();
    finger.Down(kWorld);
    EXPECT_EQ(input.Frame().manager, "-");
    finger.Up();
    EXPECT_EQ(input.Frame().manager, "-");

    // A camera that comes back is found again.
    input.camera->gameObject()->SetActive(true);
    finger.Down(kWorld);
    EXPECT_EQ(input.Frame().handlers, "h.OnTap h.OnTapHold");
    EXPECT_EQ(input.manager->MainCam(), input.camera);
}

// canTap is looked at during a press, not just at its start. Here the press begins while the
// handler refuses it, is taken up on a later frame, and is given up again before the finger lifts.
TEST(InputManager, GestureStartsLateAndEndsEarly) {
    InputFixture input;
    auto* handler = input.MakeHandler("h");
    handler->canTap = false;
    input_test::FingerFeed& finger = input.UseFinger();
    finger.Down(kWorld);
    EXPECT_EQ(input.Frame().handlers, "-");
    EXPECT_EQ(input.Frame().handlers, "-");
    handler->canTap = true;
    // One step per Hold: the frame that starts the gesture late gives OnTap without OnTapHold,
    // unlike a normal press, where Tap starts it and the Hold of the same frame follows on.
    EXPECT_EQ(input.Frame().handlers, "h.OnTap") << "starts at the next Hold";
    EXPECT_TRUE(handler->IsTapped());
    EXPECT_EQ(input.Frame().handlers, "h.OnTapHold");
    handler->canTap = false;
    // OnTapUp takes the place of that frame's OnTapHold, although the finger is still down.
    EXPECT_EQ(input.Frame().handlers, "h.OnTapUp") << "ends at the next Hold";
    EXPECT_FALSE(handler->IsTapped());
    EXPECT_EQ(input.Frame().handlers, "-");
    finger.Up();
    EXPECT_EQ(input.Frame().handlers, "-") << "a handler with no gesture ignores the release";
}

// The release comes while the handler is disabled, so it never hears it. The gesture it had open
// must not survive until it is enabled again.
TEST(InputManager, DisabledHandlerHearsNothingAndStartsAfreshWhenBack) {
    InputFixture input;
    auto* handler = input.MakeHandler("h");
    input_test::FingerFeed& finger = input.UseFinger();
    finger.Down(kWorld);
    input.Frame();
    handler->set_enabled(false);
    EXPECT_EQ(input.Frame().handlers, "-");
    finger.Up();
    EXPECT_EQ(input.Frame().handlers, "-");

    // Back in the middle of a later press: that gesture starts with OnTap, not mid-way.
    finger.Down(kWorld);
    // The manager raises Tap for this press now, while the handler is still disabled; when enabled
    // it has just Hold to go by, and must still open with OnTap.
    input.Frame();
    handler->set_enabled(true);
    EXPECT_EQ(input.Frame().handlers, "h.OnTap");
    EXPECT_EQ(input.Frame().handlers, "h.OnTapHold");
}

TEST(InputManager, DestroyedHandlerLeavesTheCallbacks) {
    InputFixture input;
    auto* handler = input.MakeHandler("h");
    // The fixture's own listener is registered on the same static callback, so the check compares
    // with this count instead of expecting zero.
    std::size_t withHandler = Core::VN_Input_InputManager::Tap.count();
    input.game.Destroy(handler->gameObject());
    // The count is read after a frame has run, so that the destruction has taken effect.
    input.Frame();
    EXPECT_EQ(Core::VN_Input_InputManager::Tap.count(), withHandler - 1);
    input.UseFinger().Down(kWorld);
    EXPECT_EQ(input.Frame().manager, "Tap Hold");
}

TEST(InputManager, InputMechanicsAreDeclaredButNotBuilt) {
    InputFixture input;
    Core::VN_Input_SwipeInput swipe;
    Core::VN_Input_RotateInput rotate;
    try {
        swipe.Init(*input.manager);
        // Reached when Init returns normally. Without it a missing exception would pass unnoticed,
        // since the text is checked only in the catch block.
        ADD_FAILURE() << "swipe set up";
    } catch (const Core::NotImplementedError& e) {
        // The comparison is exact, including the blank at the end of the message.
        EXPECT_STREQ(e.what(), "Swipe input is not implemented. ");
    }
    try {
        rotate.Init(*input.manager);
        ADD_FAILURE() << "rotate set up";
    } catch (const Core::NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "Rotate input is not implemented. ");
    }
}

}  // namespace
