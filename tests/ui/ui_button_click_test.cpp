// UI buttons clicked through the real event system with a scripted finger: the click reaches
// ButtonClicked, the click sound and OnClick, and only while the button is interactable.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "feedback/audio_manager.h"
#include "platform/audio/audio_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "ui/animations/fade_anim.h"
#include "ui/click_sound.h"
#include "ui/ui_button.h"
#include "ui/ui_fixture.h"

namespace {

using Core::UISystem::ClickSoundsRequested;
using Core::UISystem::VN_UIComponents_UIButton;
using engine::Vec2;

// The centre of the bottom panel, where the button sits.
constexpr Vec2 kOnButton{540, 300};

// A button whose action is to count.
class BuyButton : public VN_UIComponents_UIButton {
  public:
    int clicks = 0;
    void OnClick() override { ++clicks; }
};

// Hears every button's click, as the store's input handler does.
class ClickWatcher : public engine::Component {
  public:
    std::vector<std::string> heard;
    void Heard(const std::string& id) { heard.push_back(id); }
};

// Builds a button in the bottom panel, with the engine's Button and the UI button on the same
// object, and a watcher on the shared click event. The tests act through taps or by switching
// parts off, then compare one snapshot of clicks, sounds and ids.
class UiButtonClickTest : public ::testing::Test {
  protected:
    UiButtonClickTest() {
        engine::Image* image =
            ui.MakeImage("buy", {0, 0}, {300, 160}, panel());  // the panel's centre
        button = image->gameObject()->AddComponent<engine::Button>();
        buy = image->gameObject()->AddComponent<BuyButton>();
        buy->id = "buySpeed";
        watcher = ui.game.CreateObject("watcher")->AddComponent<ClickWatcher>();
        // ButtonClicked is a static event that outlives this fixture, so the destructor has to
        // take the watcher off again.
        VN_UIComponents_UIButton::ButtonClicked.AddListener(watcher, &ClickWatcher::Heard);
    }
    ~UiButtonClickTest() override {
        // The destructor's body runs before the members are destroyed, so the watcher still exists
        // here. Left on the event, it would be called by later tests after its game is gone.
        VN_UIComponents_UIButton::ButtonClicked.RemoveListener(watcher, &ClickWatcher::Heard);
    }
    // The bottom panel the button sits in, with a canvas group.
    engine::Transform* panel() {
        // Made on first use, because the constructor asks for the panel while it is still placing
        // the button; later calls return the same one.
        if (!_panel) {
            engine::Image* p = ui.MakeImage("bottom panel", {540, 300}, {1080, 600});
            // The panel fills the area around the button, so its own image is taken out of the hit
            // test and leaves the button's image to receive the finger.
            p->set_raycastTarget(false);
            p->gameObject()->AddComponent<engine::CanvasGroup>();
            _panel = p->transform();
        }
        return _panel;
    }
    engine::CanvasGroup* group() {
        return panel()->gameObject()->GetComponent<engine::CanvasGroup>();
    }

    // Clicks, sounds and ids heard since the fixture was made.
    struct Seen {
        int clicks, sounds;
        std::vector<std::string> ids;
        bool operator==(const Seen&) const = default;
        // Found by GoogleTest when a comparison fails; without it the snapshot would be printed as
        // raw bytes.
        friend void PrintTo(const Seen& s, std::ostream* out) {
            *out << s.clicks << " clicks, " << s.sounds << " sounds, " << s.ids.size() << " ids";
        }
    };
    Seen seen() const { return {buy->clicks, ClickSoundsRequested(), watcher->heard}; }

    ui_test::UiFixture ui;
    engine::Transform* _panel = nullptr;
    engine::Button* button;
    BuyButton* buy;
    ClickWatcher* watcher;
};

TEST_F(UiButtonClickTest, AClickReportsTheIdPlaysTheSoundAndRunsTheAction) {
    ui.Tap(kOnButton);
    EXPECT_EQ(seen(), (Seen{1, 1, {"buySpeed"}}));
    ui.Tap({100, 1800});                  // off the button
    // Held for 3 frames, the finger is lifted 3.5 frames from now, and Press runs 4 frames so the
    // release falls inside them.
    ui.Press(kOnButton, {100, 1800}, 3);  // pressed on it, lifted elsewhere: no click
    EXPECT_EQ(seen(), (Seen{1, 1, {"buySpeed"}}));
    ui.Press(kOnButton, kOnButton, 5);  // held a while, lifted on it
    EXPECT_EQ(seen(), (Seen{2, 2, {"buySpeed", "buySpeed"}}));
}

TEST_F(UiButtonClickTest, WithAnAudioManagerTheClickIsHeard) {
    ui.game.CreateObject("audio")->AddComponent<Core::VN_Audio_Manager>();
    auto* recording = ui.game.Subsystem<engine::AudioSystem>().recording();
    ASSERT_NE(recording, nullptr);
    // Counted before the tap, so sounds played earlier do not matter.
    std::size_t before = recording->played().size();
    ui.Tap(kOnButton);
    ASSERT_EQ(recording->played().size(), before + 1);
    // rfind with position 0 can match just at the start, so this asks for a clip name that begins
    // with "ButtonClick" and accepts any ending.
    EXPECT_EQ(recording->played().back().clip.rfind("ButtonClick", 0), 0u)
        << recording->played().back().clip;
}

TEST_F(UiButtonClickTest, ASilentButtonStillReportsAndActs) {
    buy->set_dontUseSound(true);
    ui.Tap(kOnButton);
    EXPECT_EQ(seen(), (Seen{1, 0, {"buySpeed"}}));
}

TEST_F(UiButtonClickTest, AButtonThatCannotBeUsedDoesNothing) {
    // Each case switches off one condition, taps, restores it and taps again. The second tap shows
    // that the lock itself stopped the first, and that the next case starts from a working button.
    struct Case {
        std::string name;
        std::function<void()> lock, unlock;
    };
    const std::vector<Case> cases = {
        {"not interactable", [&] { button->set_interactable(false); },
         [&] { button->set_interactable(true); }},
        {"under a locked group", [&] { group()->set_interactable(false); },
         [&] { group()->set_interactable(true); }},
        {"UI button switched off", [&] { buy->set_enabled(false); },
         [&] { buy->set_enabled(true); }},
        {"UI button's button switched off", [&] { button->set_enabled(false); },
         [&] { button->set_enabled(true); }},
    };
    for (const Case& c : cases) {
        // The counters run on through the cases, so each is measured against its own starting
        // snapshot.
        Seen before = seen();
        c.lock();
        ui.Tap(kOnButton);
        EXPECT_EQ(seen(), before) << c.name;
        c.unlock();
        ui.Tap(kOnButton);
        EXPECT_EQ(seen().clicks, before.clicks + 1) << c.name << ", unlocked again";
    }
}

TEST_F(UiButtonClickTest, AHidingButtonCannotBeTappedDuringItsExitAndShowingUnlocksIt) {
    buy->gameObject()->AddComponent<engine::CanvasGroup>();
    buy->gameObject()
        ->AddComponent<
            BaseProject::Core::UISystem::Animation::VN_UIComponents_Animation_FadeAnim>();
    buy->Show();
    ui.game.RunFrames(40, ui.kFrame);
    // The next 6 frames take 0.1 s of this 0.5 s exit, so the tap lands while the button is still
    // active and would hit it if hiding did not lock it.
    ASSERT_FLOAT_EQ(buy->Hide(), 0.5f);
    ui.game.RunFrames(6, ui.kFrame);
    ASSERT_TRUE(buy->gameObject()->activeInHierarchy()) << "still fading out";
    ui.Tap(kOnButton);
    EXPECT_EQ(seen(), (Seen{0, 0, {}}));

    // Shown again in the middle of its exit, the button must take a tap at once, with no frame run
    // in between.
    buy->Show();
    ui.Tap(kOnButton);
    EXPECT_EQ(seen(), (Seen{1, 1, {"buySpeed"}}));
}

}  // namespace
