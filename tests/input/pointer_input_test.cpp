/*
 * Checks how presses given in seconds, or events from a backend, become the pointer's down, held
 * and up flags frame by frame. A script or rhythm is handed to the pointer input, the engine is
 * stepped, and the state after a step is written as a few letters. Further tests add presses to a
 * script that is already set up and check both the start time it reports and the frames that
 * follow. The last ones cover gliding positions and the change between a backend's queue and a
 * script.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/input/pointer_event_queue.h"
#include "platform/input/pointer_input.h"
#include "platform/log.h"

namespace {

using engine::PointerInput;
using engine::ScriptedPress;
using engine::Vec2;

constexpr float kFrame = 1.0f / 60.0f;

// One letter per flag, "-" for a frame with the pointer idle: "DH" a press that stays down.
std::string Flags(const engine::PointerState& s) {
    // The letters have a fixed order and do not tell which event came first: "DU" is a tap within
    // one frame, while "DHU" is the end of one press followed by the start of another that is
    // still down.
    std::string out;
    out += s.downThisFrame ? "D" : "";
    out += s.held ? "H" : "";
    out += s.upThisFrame ? "U" : "";
    return out.empty() ? "-" : out;
}

std::vector<std::string> Trace(engine::Engine& game, int frames) {
    std::vector<std::string> out;
    // The state is read after the step, so an entry shows what that frame left behind. The
    // engine's clock runs on, so a second call continues where the first stopped.
    PointerInput& pointer = game.Subsystem<PointerInput>();
    for (int i = 0; i < frames; ++i) {
        game.Step(kFrame);
        out.push_back(Flags(pointer.state()));
    }
    return out;
}

// Frame k (from 1) ends at k/60 s; times in the middle of a frame avoid rounding at the edges.
float During(int frame, float part = 0.5f) {
    return (static_cast<float>(frame) - 1 + part) * kFrame;
}

struct ScriptCase {
    const char* name;
    std::vector<ScriptedPress> presses;
    std::vector<std::string> expected;
};

// A frame can report one press and one release at most. A second tap in the same frame is
// therefore put off to the next one, and a release dated before its press still gives a full tap
// instead of a finger stuck down.
TEST(PointerInput, ScriptedPressesGiveDownHeldUpPerFrame) {
    const std::vector<ScriptCase> cases = {
        {"held over frames", {{During(2), During(5), {10, 10}}}, {"-", "DH", "H", "H", "U", "-"}},
        {"press and release in one frame",
         {{During(2, 0.2f), During(2, 0.8f), {10, 10}}},
         {"-", "DU", "-"}},
        {"release then a new press in one frame",
         {{During(1), During(3, 0.2f), {10, 10}}, {During(3, 0.6f), During(5), {20, 20}}},
         {"DH", "H", "DHU", "H", "U"}},
        {"two taps in one frame: the second waits a frame",
         {{During(2, 0.1f), During(2, 0.2f), {1, 1}}, {During(2, 0.3f), During(2, 0.4f), {2, 2}}},
         {"-", "DU", "DU", "-"}},
        {"release before press is a one-frame tap",
         {{During(2), During(1), {1, 1}}},
         {"-", "DU", "-"}},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Script times count from a clock at zero here, so the cases cannot share an engine.
        engine::Engine game;
        game.Subsystem<PointerInput>().PlayScript(c.presses);
        EXPECT_EQ(Trace(game, static_cast<int>(c.expected.size())), c.expected);
    }
}

TEST(PointerInput, OverlappingPressIsDroppedWithAnError) {
    // In place before the script is handed over, because the error is logged by PlayScript itself,
    // before a frame runs.
    engine::log::Capture capture;
    engine::Engine game;
    game.Subsystem<PointerInput>().PlayScript(
        {{During(1), During(4), {1, 1}}, {During(2), During(3), {2, 2}}});
    EXPECT_TRUE(capture.Contains("INPUT: [script] press at"));
    // What remains is the first press, down in frame 1 and up in frame 4, as if the second had not
    // been given.
    EXPECT_EQ(Trace(game, 5), (std::vector<std::string>{"DH", "H", "H", "U", "-"}));
}

// Presses added while a script plays (a player's taps between a steady rhythm) go in at their
// time when the finger is free, else after the scripted press in the way, keeping their hold
// and, when asked, a clearance from the presses around them.
TEST(PointerInput, InsertedPressesFitBetweenTheScriptedOnes) {
    struct InsertCase {
        const char* name;
        std::vector<ScriptedPress> script;
        int framesBefore;  // played before the press is added
        ScriptedPress added;
        // Seconds to keep free on both sides of the added press. With 1.2 frames, a release at 2.5
        // frames allows a start at 3.7, which is During(4, 0.7f).
        float clearance;
        float expectedStart;
        std::vector<std::string> expected;  // frames after the press is added
    };
    // A gap must hold the whole press. In the "too short" case the press lasts 1.4 frames, from
    // 2.6 to 4.0, but the next scripted one begins at 3.5, so it moves on to the release at 5.5.
    // In the last case a press without length could start at 3.7 but would need to be clear until
    // 4.9, past the press at 4.5, so it lands at 5.5 + 1.2 = 6.7.
    const std::vector<InsertCase> cases = {
        {"free: at its time",
         {{During(2), During(4), {1, 1}}},
         0,
         {During(6), During(7), {2, 2}},
         0,
         During(6),
         {"-", "DH", "H", "U", "-", "DH", "U", "-"}},
        {"busy: after the press in the way",
         {{During(2), During(5), {1, 1}}, {During(8), During(9), {1, 1}}},
         0,
         {During(3), During(4), {2, 2}},
         0,
         During(5),
         {"-", "DH", "H", "H", "DHU", "U", "-", "DH", "U"}},
        {"a gap too short is passed over",
         {{During(2), During(3), {1, 1}}, {During(4), During(6), {1, 1}}},
         0,
         {During(3, 0.6f), During(5, 0.0f), {2, 2}},
         0,
         During(6),
         {"-", "DH", "U", "DH", "H", "DHU", "U", "-"}},
        {"while a press is held: after its release",
         {{During(1), During(4), {1, 1}}},
         2,
         {During(2), During(3), {2, 2}},
         0,
         During(4),
         {"H", "DHU", "U", "-"}},
        {"clear of the press before, in polls of its own",
         {{During(2), During(3), {1, 1}}, {During(8), During(9), {1, 1}}},
         0,
         {During(3), During(4), {2, 2}},
         1.2f * kFrame,
         During(4, 0.7f),
         {"-", "DH", "U", "DH", "U", "-", "-", "DH", "U"}},
        {"a gap without room for the clearance is passed over",
         {{During(2), During(3), {1, 1}}, {During(5), During(6), {1, 1}}},
         0,
         {During(3), During(3), {2, 2}},
         1.2f * kFrame,
         During(7, 0.7f),
         {"-", "DH", "U", "-", "DH", "U", "DU", "-"}},
    };
    for (const InsertCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine game;
        engine::ScriptedPointerFeed& script = game.Subsystem<PointerInput>().PlayScript(c.script);
        // With two frames played, the clock is already past the time asked for in the "while a
        // press is held" case, and the finger is still down.
        game.RunFrames(c.framesBefore, kFrame);
        // Insert returns the start it settled on, which may be later than the one asked for; the
        // length of the hold is kept.
        EXPECT_NEAR(script.Insert(c.added, c.clearance), c.expectedStart, 1e-6f);
        EXPECT_EQ(Trace(game, static_cast<int>(c.expected.size())), c.expected);
        // The expected frames reach past the last release, so nothing may be left waiting.
        EXPECT_TRUE(script.finished());
    }
}

// A steady rhythm is tapped as its times come: a run of any length holds only its next taps.
TEST(PointerInput, ARhythmTapsSteadilyHoldingOnlyItsNextTaps) {
    // Start, period, hold, position and number of taps; without a number it goes on for good. The
    // first tap runs from 0.2 to 0.7 of frame 2, so it opens and closes in one frame, and the next
    // follows in frame 5.
    engine::TapRhythm every3{During(2, 0.2f), 3 * kFrame, 0.5f * kFrame, {5, 5}, std::nullopt};
    engine::Engine game;
    engine::ScriptedPointerFeed& script = game.Subsystem<PointerInput>().PlayScript({}, every3);
    EXPECT_EQ(Trace(game, 7), (std::vector<std::string>{"-", "DU", "-", "-", "DU", "-", "-"}));
    int taps = 0;
    for (int i = 0; i < 60 * 600; ++i) {  // ten minutes
        game.Step(kFrame);
        taps += game.Subsystem<PointerInput>().GetDown() ? 1 : 0;
        // Bounds the memory of an endless run: taps are made as they come due, not laid out ahead.
        // ASSERT stops at the first failure instead of repeating it for thousands of frames.
        ASSERT_LE(script.pending().size(), 1u);
    }
    // 36000 frames with a tap in one of three make 12000.
    EXPECT_NEAR(taps, 60 * 200, 2) << "the float clock drifts a little over ten minutes";
    EXPECT_FALSE(script.finished());

    engine::log::Capture capture;
    // Taps half a frame long, one frame apart, leave gaps of half a frame. The press added below
    // lasts a whole frame, and with no last tap to wait for it finds no place: Insert returns
    // infinity and logs an error.
    engine::TapRhythm endless{During(2), kFrame, 0.5f * kFrame, {5, 5}, std::nullopt};
    engine::ScriptedPointerFeed& crowded = game.Subsystem<PointerInput>().PlayScript({}, endless);
    EXPECT_EQ(crowded.Insert({During(2), During(3), {1, 1}}),
              std::numeric_limits<float>::infinity());
    EXPECT_TRUE(capture.Contains("INPUT: [script] no room"));
}

// Presses added among a rhythm's taps find the gaps, or wait for its end when there are none.
TEST(PointerInput, InsertedPressesFitBetweenTheTapsOfARhythm) {
    struct InsertCase {
        const char* name;
        engine::TapRhythm rhythm;
        float expectedStart;
    };
    // In the first case a tap ends at 2.5 frames, so with the clearance of 0.1 the press starts at
    // 2.6. In the second the gaps are 0.5 frames but 0.5 + 2 * 0.1 = 0.7 are needed; the fifth tap
    // runs from 9.5 to 11, which gives a start at 11.1.
    const InsertCase cases[] = {
        {"room between taps", {During(2), 4 * kFrame, kFrame, {5, 5}, 10}, During(3, 0.6f)},
        {"no room: after the last tap",
         {During(2), 2 * kFrame, 1.5f * kFrame, {5, 5}, 5},
         During(12, 0.1f)},
    };
    for (const InsertCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine game;
        engine::ScriptedPointerFeed& feed = game.Subsystem<PointerInput>().PlayScript({}, c.rhythm);
        EXPECT_NEAR(feed.Insert({During(2), During(2) + 0.5f * kFrame, {1, 1}}, 0.1f * kFrame),
                    c.expectedStart, 1e-5f);
        // Long enough for the longer rhythm, whose tenth tap starts at 1.5 + 9 * 4 = 37.5 frames
        // and ends at 38.5.
        std::vector<std::string> frames = Trace(game, 45);
        auto presses = std::count_if(frames.begin(), frames.end(), [](const std::string& f) {
            return f.find('D') != std::string::npos;
        });
        // Both rhythms have a number of taps, so reading the optional is valid. The one extra is
        // the added press, which must not push out a tap.
        EXPECT_EQ(presses, static_cast<long>(*c.rhythm.count) + 1);
        EXPECT_TRUE(feed.finished());
    }
}

TEST(PointerInput, PositionGlidesWhileHeldAndStaysWhereLifted) {
    engine::Engine game;
    PointerInput& pointer = game.Subsystem<PointerInput>();
    // Held from the middle of frame 1 to the middle of frame 11: ten frames of travel.
    pointer.PlayScript({{During(1), During(11), {100, 400}, Vec2{300, 200}}});
    game.Step(kFrame);
    EXPECT_EQ(pointer.state().pressPosition, (Vec2{100, 400}));
    // Half a frame of the ten has passed, a twentieth of the way: 100 + 200 / 20 = 110. Five
    // frames later it is 5.5 of ten, giving 210 and 400 - 110 = 290.
    EXPECT_NEAR(pointer.position().x, 110, 0.01);
    game.RunFrames(5);
    EXPECT_NEAR(pointer.position().x, 210, 0.01);
    EXPECT_NEAR(pointer.position().y, 290, 0.01);
    game.RunFrames(5);
    EXPECT_TRUE(pointer.GetUp());
    EXPECT_EQ(pointer.position(), (Vec2{300, 200}));
    game.RunFrames(3);
    EXPECT_EQ(pointer.position(), (Vec2{300, 200}));
    // The place of the press is still readable after the release.
    EXPECT_EQ(pointer.state().pressPosition, (Vec2{100, 400}));
}

TEST(PointerInput, BackendQueueFeedsThePointerUnlessAScriptTakesOver) {
    engine::EngineServices services;
    auto& queue = services.extra.Put<engine::PointerFeed>(
        std::make_unique<engine::PointerEventQueue>(/*hovers=*/true));
    // The reference is used after the services have moved into the engine; the queue itself sits
    // on the heap and does not move with them.
    auto& mouse = static_cast<engine::PointerEventQueue&>(queue);
    engine::Engine game({}, std::move(services));
    PointerInput& pointer = game.Subsystem<PointerInput>();

    mouse.Move({5, 6});
    game.Step(kFrame);
    EXPECT_EQ(Flags(pointer.state()), "-");
    // Hovering is reported for a pointer that is up, since this queue was made with hovers on.
    EXPECT_TRUE(pointer.state().hovering);
    EXPECT_EQ(pointer.position(), (Vec2{5, 6}));

    // A second press while down (a browser's doubled mouse-down) is not a new press.
    mouse.Press({7, 8});
    mouse.Press({7, 8});
    game.Step(kFrame);
    EXPECT_EQ(Flags(pointer.state()), "DH");
    game.Step(kFrame);
    EXPECT_EQ(Flags(pointer.state()), "H");
    // Both events fall between two polls, so one frame reports the end of the old press and the
    // start of the new.
    mouse.Release({9, 9});
    mouse.Press({9, 9});
    game.Step(kFrame);
    EXPECT_EQ(Flags(pointer.state()), "DHU");

    // An empty script takes over while the mouse is down. The pointer goes idle without an up
    // being reported, and the mouse's release below waits in the queue.
    pointer.PlayScript({});
    mouse.Release({1, 1});
    game.Step(kFrame);
    EXPECT_EQ(Flags(pointer.state()), "-");
    EXPECT_FALSE(pointer.state().hovering);

    // Passing null hands the pointer back to the backend's queue, where the waiting release is now
    // read and shows as an up.
    pointer.UseFeed(nullptr);
    game.Step(kFrame);
    EXPECT_EQ(Flags(pointer.state()), "U");
}

// With neither a backend feed nor a script there is nothing to poll, and stepping must still work
// and leave the flags clear.
TEST(PointerInput, WithoutAFeedThePointerStaysUp) {
    engine::Engine game;
    EXPECT_EQ(Trace(game, 3), (std::vector<std::string>{"-", "-", "-"}));
}

}  // namespace
