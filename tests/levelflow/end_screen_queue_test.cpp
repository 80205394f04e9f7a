// The end-screen queue: falling priority, the last added first among equals, the rate-us
// action on the last screen (and at once when it is alone), and the done notification.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levelflow/end_screens/end_level_screen_controller.h"
#include "levelflow/end_screens/end_screen_processor.h"

namespace {

using BaseProject::UI::EndScreensManagement::EndScreenProcessor;
using BaseProject::UI::EndScreensManagement::EndScreenType;
using BaseProject::UI::EndScreensManagement::VN_UI_EndAction;
using BaseProject::UI::EndScreensManagement::VN_UI_EndLevelScreenController;
using BaseProject::UI::EndScreensManagement::VN_UI_IEndScreen;

// A screen that writes down when it is shown and is done when told.
struct FakeScreen : VN_UI_IEndScreen {
    // The log is held by reference and shared by all screens of a Queue, so the vector must
    // outlive them.
    FakeScreen(std::string n, std::vector<std::string>& shown) : name(std::move(n)), log(shown) {}
    void ShowEndScreen() override { log.push_back(name); }
    void ConnectEndAction(VN_UI_EndAction action) override { done = std::move(action); }
    // The action is moved out and the member emptied before the call, because the call goes back
    // into the processor, which may show another screen. A later look at `done` then finds no old
    // action to run twice.
    void Done() {
        VN_UI_EndAction run = std::move(done);
        done = {};
        run.call();
    }
    std::string name;
    std::vector<std::string>& log;
    VN_UI_EndAction done;
};

struct Queue {
    // Declared before the screens that refer to it, and so destroyed after them.
    std::vector<std::string> shown;
    // Held by pointer so that each screen keeps its address while the vector grows; the processor
    // is given raw pointers to them.
    std::vector<std::unique_ptr<FakeScreen>> screens;
    EndScreenProcessor processor;
    int finished = 0;
    int rateUs = 0;

    // The listener captures `this`, so a Queue must stay where it was built and not be copied or
    // moved.
    Queue() {
        processor.EndScreensDone.AddListener([this] { ++finished; });
    }
    FakeScreen& Add(EndScreenType type, const std::string& name) {
        screens.push_back(std::make_unique<FakeScreen>(name, shown));
        processor.AddEndScreen(type, screens.back().get());
        return *screens.back();
    }
    // Shows the queue through, each screen done as soon as it is shown.
    void PlayThrough() {
        processor.ShowNext();
        // Goes by index and reads the size anew each time, since Done() can append to `shown` in
        // mid-loop: "win" is done, "unlockB" is appended, and the loop goes on to it. It ends when
        // a Done() shows nothing more.
        for (std::size_t seen = 0; seen < shown.size(); ++seen) {
            for (auto& screen : screens) {
                if (screen->name == shown[seen] && screen->done.call) {
                    screen->Done();
                    break;
                }
            }
        }
    }
};

// The screens are added out of order on purpose. A type value with no known priority is still
// shown, after all the others.
TEST(EndScreenQueue, ShowsByFallingPriorityAndTheLastAddedFirstAmongEquals) {
    Queue q;
    q.Add(EndScreenType::DayScreen, "day");
    q.Add(EndScreenType::UnlockScreen, "unlockA");
    q.Add(static_cast<EndScreenType>(9), "unknown");
    q.Add(EndScreenType::RvGameScreen, "rv");
    q.Add(EndScreenType::UnlockScreen, "unlockB");
    q.Add(EndScreenType::GameEndScreen, "win");
    q.PlayThrough();
    EXPECT_EQ(q.shown,
              (std::vector<std::string>{"win", "unlockB", "unlockA", "day", "rv", "unknown"}));
    EXPECT_EQ(q.finished, 1);
    q.processor.ShowNext();
    q.processor.ShowNext();
    EXPECT_EQ(q.finished, 3) << "an exhausted queue says it is done at every call";
}

TEST(EndScreenQueue, RateUsRunsOnTheLastScreenAndAtOnceWhenAddedToALoneScreen) {
    struct Case {
        std::vector<EndScreenType> queued;
        int atOnce, afterPlay;
    };
    // A lone screen runs the action when it is added and again when the screen is shown, hence 1
    // and then 2. With two screens it waits for the last one; with none it never runs, though the
    // queue still reports that it is done.
    const Case cases[] = {
        {{EndScreenType::GameEndScreen}, 1, 2},
        {{EndScreenType::GameEndScreen, EndScreenType::DayScreen}, 0, 1},
        {{}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queued.size());
        Queue q;
        for (EndScreenType type : c.queued) {
            q.Add(type, "s" + std::to_string(q.screens.size()));
        }
        q.processor.AddRateUs([&q] { q.rateUs++; });
        EXPECT_EQ(q.rateUs, c.atOnce);
        q.PlayThrough();
        EXPECT_EQ(q.rateUs, c.afterPlay);
        EXPECT_EQ(q.finished, 1);
    }
}

TEST(EndScreenQueue, ClearedQueueHasNoScreenHandlerOrRateUsLeft) {
    Queue q;
    q.Add(EndScreenType::GameEndScreen, "win");
    q.processor.AddRateUs([&q] { q.rateUs++; });
    q.processor.Clear();
    q.processor.ShowNext();
    EXPECT_TRUE(q.shown.empty());
    EXPECT_EQ(q.finished, 0) << "the done handler went with the queue";
    // The one run came from AddRateUs() on a lone screen, before Clear(); ShowNext() adds none.
    EXPECT_EQ(q.rateUs, 1);
}

// The cases sit on both sides of each bound: 33 still gives one star and 33.5 two, 79.9 gives two
// and 80 already three.
TEST(EndScreenQueue, StarsFromAccuracy) {
    const std::pair<float, int> cases[] = {{0, 1},     {33, 1}, {33.5f, 2},
                                           {79.9f, 2}, {80, 3}, {100, 3}};
    for (auto [accuracy, stars] : cases) {
        VN_UI_EndLevelScreenController::SetGameEndStarNumber(accuracy);
        EXPECT_EQ(VN_UI_EndLevelScreenController::NumberOfStars, stars) << accuracy;
    }
}

}  // namespace
