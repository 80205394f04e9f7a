/*
 * Checks when the engine resumes routines: after game or real seconds, after frames or on a
 * condition, and not once their owner is off or destroyed. A routine is a callable that returns a
 * Wait telling the engine when to call it again. StartRoutine makes the first call at once, so the
 * expected counts include one call before any frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"

namespace {

using engine::Engine;
using engine::Time;
using engine::Wait;

class Host : public engine::Component {};

// Frames at 0.1 s of real time each, so game and real seconds are easy to count.
constexpr float kFrame = 0.1f;

struct Case {
    float timeScale;
    bool realTime;
    // -1 means it is never resumed within the frames the test runs.
    int framesUntilDone;  // counting the frame in which it is resumed
};

class RoutineTimeScale : public ::testing::TestWithParam<Case> {};

TEST_P(RoutineTimeScale, WaitsInTheRightClock) {
    const Case c = GetParam();
    Engine game;
    Host* host = game.CreateObject("host")->AddComponent<Host>();
    Time::set_timeScale(c.timeScale);
    int resumed = -1;
    int frame = 0;
    bool waited = false;
    host->StartRoutine([&]() -> Wait {
        // The first call only asks for the wait, and the second records the frame in which the
        // wait ended.
        if (waited) {
            resumed = frame;
            return Wait::Done();
        }
        waited = true;
        return c.realTime ? Wait::RealSeconds(0.5f) : Wait::Seconds(0.5f);
    });
    // The loop counts in the variable that the routine captured, so resumed gets the number of the
    // current frame.
    for (frame = 1; frame <= 12; ++frame) {
        game.Step(kFrame);
    }
    EXPECT_EQ(resumed, c.framesUntilDone);
}

// At scale 1, 0.5 s takes 5 frames of 0.1 s. At scale 2 a frame is worth 0.2 s, so 3 frames reach
// 0.6 s. At scale 0 game time stands still, while real waits take 5 frames at any scale.
INSTANTIATE_TEST_SUITE_P(Clocks, RoutineTimeScale,
                         ::testing::Values(Case{1, false, 5}, Case{2, false, 3}, Case{0, false, -1},
                                           Case{0, true, 5}, Case{2, true, 5}));

TEST(Routine, StepsChainAndFramesCount) {
    Engine game;
    Host* host = game.CreateObject("host")->AddComponent<Host>();
    std::vector<std::string> trace;
    host->StartRoutine(engine::Steps({
        [&] {
            trace.push_back("a" + std::to_string(Time::frameCount()));
            return Wait::Frames(2);
        },
        [&] {
            trace.push_back("b" + std::to_string(Time::frameCount()));
            return Wait::Until([&] { return trace.size() >= 2; });
        },
        [&] {
            trace.push_back("c" + std::to_string(Time::frameCount()));
            return Wait::Done();
        },
    }));
    game.RunFrames(5);
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace[0], "a0") << "the first step runs at once";
    // Frames(2) from frame 0 leads to frame 2. The condition of the next wait holds at once, since
    // trace has two entries, but it is tested a frame later, hence "c3".
    EXPECT_EQ(trace[1], "b2");
    EXPECT_EQ(trace[2], "c3");
}

TEST(Routine, StopsWhenOwnerIsDisabledOrDestroyed) {
    Engine game;
    engine::GameObject* object = game.CreateObject("host");
    Host* host = object->AddComponent<Host>();
    int ticks = 0;
    auto tick = [&] {
        ++ticks;
        return Wait::NextFrame();
    };
    host->StartRoutine(tick);
    game.RunFrames(2);
    object->SetActive(false);
    game.RunFrames(2);
    // One call at the start and two in the frames before the object goes off.
    EXPECT_EQ(ticks, 3) << "deactivation stops the routine";

    object->SetActive(true);
    host->StartRoutine(tick);
    game.Destroy(object);
    game.RunFrames(3);
    EXPECT_EQ(ticks, 4) << "destroy stops it; nothing runs on the freed object";
}

TEST(Routine, StopFromInsideAndByHandle) {
    Engine game;
    Host* host = game.CreateObject("host")->AddComponent<Host>();
    int a = 0, b = 0;
    // Declared before the first routine because that lambda captures it. It is still empty during
    // that lambda's first call, which does not use it as a is only 1.
    engine::RoutineHandle second;
    host->StartRoutine([&] {
        ++a;
        if (a == 2) {
            host->StopRoutine(second);
        }
        return Wait::NextFrame();
    });
    second = host->StartRoutine([&] {
        ++b;
        return Wait::NextFrame();
    });
    game.RunFrames(4);
    // One call at the start plus one in each of 4 frames. The second routine is stopped during the
    // first of those frames, so b can reach 2 at most.
    EXPECT_EQ(a, 5);
    EXPECT_LE(b, 2);
    EXPECT_TRUE(second.empty());
}

}  // namespace
