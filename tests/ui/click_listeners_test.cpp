/*
 * Checks, through simulated taps, which click listeners of a button run, in what order and how
 * often. The tests wire `Buyer` operations or a lambda to `onClick`; a tap runs them, each appends
 * its name to the shared log `g_calls`, and the log is compared with the expected order. Entries
 * add up from the start of a test until it clears the log itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "ui/ui_fixture.h"

namespace {

using engine::Button;
using engine::Vec2;

constexpr Vec2 kOnButton{540, 960};

std::vector<std::string> g_calls;

// Buys something when its button is clicked; rewires the button each time it is enabled, as
// the game's upgrade buttons do.
class Buyer : public engine::Component {
  public:
    // Null until a test sets it, so the buyers the fixture creates wire nothing of their own.
    Button* button = nullptr;
    void Buy() { g_calls.push_back(gameObject()->name() + ".Buy"); }
    void Inspect() { g_calls.push_back(gameObject()->name() + ".Inspect"); }
    void OnEnable() override {
        if (button) {
            // Clears the whole list, listeners of other receivers included.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(this, &Buyer::Buy);
        }
    }
};

struct ListenersFixture : ui_test::UiFixture {
    ListenersFixture() {
        // The log is global and outlives a test, so each fixture has to start it empty.
        g_calls.clear();
        button = MakeImage("button", kOnButton, {300, 120})->gameObject()->AddComponent<Button>();
        first = game.CreateObject("first")->AddComponent<Buyer>();
        second = game.CreateObject("second")->AddComponent<Buyer>();
    }
    Button* button;
    Buyer* first;
    Buyer* second;
};

TEST(ClickListeners, AddRemoveAndRemoveAllByReceiverAndOperation) {
    ListenersFixture ui;
    engine::CallbackList<>& onClick = ui.button->onClick;
    onClick.AddListener(ui.first, &Buyer::Buy);
    onClick.AddListener(ui.second, &Buyer::Buy);
    onClick.AddListener(ui.first, &Buyer::Buy);
    onClick.AddListener(ui.first, &Buyer::Inspect);
    ui.Tap(kOnButton);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"first.Buy", "second.Buy", "first.Buy", "first.Inspect"}));

    // Equal by receiver and operation: a different receiver or operation stays.
    g_calls.clear();
    // Takes out one entry, the earliest equal one: the later first.Buy still runs after
    // second.Buy.
    onClick.RemoveListener(ui.first, &Buyer::Buy);
    // Matches nothing, as only Buy was added for this receiver, and leaves the list as it was.
    onClick.RemoveListener(ui.second, &Buyer::Inspect);
    ui.Tap(kOnButton);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"second.Buy", "first.Buy", "first.Inspect"}));

    g_calls.clear();
    onClick.RemoveAllListeners();
    ui.Tap(kOnButton);
    EXPECT_TRUE(g_calls.empty());
}

TEST(ClickListeners, RewiringOnEveryEnableLeavesExactlyOneListener) {
    ListenersFixture ui;
    ui.first->button = ui.button;
    // The first rewiring has to sweep this one away too.
    ui.button->onClick.AddListener(ui.second, &Buyer::Buy);
    for (int i = 0; i < 3; ++i) {
        ui.first->set_enabled(false);
        ui.first->set_enabled(true);
    }
    EXPECT_EQ(ui.button->onClick.count(), 1u);
    ui.Tap(kOnButton);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first.Buy"}));
}

TEST(ClickListeners, ListenersAddedByAClickRunFromTheNextClick) {
    ListenersFixture ui;
    ui.button->onClick.AddListener([&ui] {
        g_calls.push_back("lambda");
        // Each click adds one more: the second tap runs the entry from the first tap, not the one
        // it is adding itself.
        ui.button->onClick.AddListener(ui.second, &Buyer::Buy);
    });
    ui.Tap(kOnButton);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"lambda"}));
    ui.Tap(kOnButton);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"lambda", "lambda", "second.Buy"}));
}

TEST(ClickListeners, ADestroyedReceiverIsNotCalled) {
    ListenersFixture ui;
    ui.button->onClick.AddListener(ui.first, &Buyer::Buy);
    ui.button->onClick.AddListener(ui.second, &Buyer::Buy);
    // After the frame below `first` points to a freed component and must not be used.
    ui.game.Destroy(ui.first->gameObject());
    ui.game.RunFrames(1);  // freed at the end of the frame
    ui.Tap(kOnButton);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"second.Buy"}));
}

}  // namespace
