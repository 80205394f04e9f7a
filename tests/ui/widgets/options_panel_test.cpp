// The options panel through real taps: the switches flip the settings kept in the record and
// their pictures, sounding each tap; the panel opens with only the policy and terms links and
// closes from the full-screen exit.
#include <gtest/gtest.h>

#include "feedback/audio_manager.h"
#include "feedback/vibration.h"
#include "foundation/saves/settings_save_helper.h"
#include "platform/ui/sprite.h"
#include "platform/url_opener.h"
#include "sdk/analytics/publisher_links.h"
#include "ui/click_sound.h"
#include "ui/widgets/options_panel.h"
#include "widget_fixture.h"

namespace {

using Core::SettingsSaveData::VN_SavingSystem_SettingsSaveHelper;
using Core::UISystem::VN_UI_OptionsPanel;
using engine::Vec2;

// Builds an options panel out of plain buttons, opens it with the gear and taps its switches,
// links and exits. What follows is read from the audio and vibration objects, the settings record,
// the names of the pictures and the recorded links. The panel starts closed, so a test taps kGear
// before anything on it. All positions are canvas positions; for buttons on the panel its centre,
// {540, 960}, is taken off when they are placed.
constexpr Vec2 kGear{100, 1800}, kSound{340, 960}, kVibration{740, 960}, kExit{900, 1400},
    kPolicy{340, 700}, kTerms{740, 700}, kSettings{540, 500}, kBehind{540, 200};

class OptionsPanelTest : public widget_test::WidgetFixture {
  protected:
    // The root stays off until every field is assigned, so the component is enabled with its
    // buttons in place. The gear gets no parent, since it has to be there to tap while the panel
    // is off.
    OptionsPanelTest() {
        engine::GameObject* root = MakeRect("Options", {540, 960}, {1080, 1920});
        root->SetActive(false);
        options = root->AddComponent<VN_UI_OptionsPanel>();
        options->enterButton = MakeButton("Gear", kGear);
        engine::GameObject* panel = MakeRect("Panel", {540, 960}, {1080, 1920});
        panel->SetActive(false);
        options->panel = panel;
        // First, so it lies under everything else on the panel.
        options->allScreenExitButton = MakeButton("Behind", {0, 0}, panel->transform());
        // Centred on the panel and stretched to its full size, so it catches a tap that no later
        // button takes.
        RectOf(*options->allScreenExitButton->gameObject()).set_sizeDelta({1080, 1920});
        options->exitButton = MakeButton("Exit", kExit - Vec2{540, 960}, panel->transform());
        options->soundsImage =
            Image(MakeButton("Sound", kSound - Vec2{540, 960}, panel->transform()));
        options->vibrationsImage =
            Image(MakeButton("Vibration", kVibration - Vec2{540, 960}, panel->transform()));
        options->privacyPolicyButton =
            MakeButton("Policy", kPolicy - Vec2{540, 960}, panel->transform());
        options->termsOfUseButton =
            MakeButton("Terms", kTerms - Vec2{540, 960}, panel->transform());
        options->privacySettingsButton =
            MakeButton("Settings", kSettings - Vec2{540, 960}, panel->transform());
        // Each sprite has its own name, which is all Picture has to tell on from off.
        options->soundsOn = engine::Sprite::Make("soundOn", {64, 64});
        options->soundsOff = engine::Sprite::Make("soundOff", {64, 64});
        options->vibrationsOn = engine::Sprite::Make("vibrationOn", {64, 64});
        options->vibrationsOff = engine::Sprite::Make("vibrationOff", {64, 64});
        root->SetActive(true);
        game->Step(kFrame);
    }
    static engine::Image* Image(engine::Button* button) {
        return button->gameObject()->GetComponent<engine::Image>();
    }
    // The cast is unchecked, so pass only objects built with a RectTransform.
    static engine::RectTransform& RectOf(engine::GameObject& object) {
        return *static_cast<engine::RectTransform*>(object.transform());
    }
    const std::string& Picture(const engine::Ref<engine::Image>& image) const {
        return image->sprite()->name;
    }
    // Looks at the parents too: a button whose own flag is on still counts as hidden while the
    // panel is closed.
    bool Shown(const engine::Ref<engine::Button>& button) const {
        return button->gameObject()->activeInHierarchy();
    }
    VN_UI_OptionsPanel* options;
};

TEST_F(OptionsPanelTest, TheSoundSwitchTappedTwiceReturnsToWhereItWasSoundingEachTap) {
    Tap(kGear);
    ASSERT_TRUE(options->panel->activeSelf());
    // Taken after the gear's tap, so only the two switch taps count towards the expected 2. The
    // first of them mutes the game, yet its click is counted, because requests are counted and not
    // sounds played.
    int sounds = Core::UISystem::ClickSoundsRequested();
    EXPECT_EQ(Picture(options->soundsImage), "soundOn");

    Tap(kSound);
    EXPECT_TRUE(Core::VN_Audio_Manager::IsMute());
    // The live state and the kept record are checked separately, as the switch has to change both.
    EXPECT_TRUE(VN_SavingSystem_SettingsSaveHelper::GetSettingsSaveData().isMute);
    EXPECT_EQ(Picture(options->soundsImage), "soundOff");
    Tap(kSound);
    EXPECT_FALSE(Core::VN_Audio_Manager::IsMute());
    EXPECT_FALSE(VN_SavingSystem_SettingsSaveHelper::GetSettingsSaveData().isMute);
    EXPECT_EQ(Picture(options->soundsImage), "soundOn");
    EXPECT_EQ(Core::UISystem::ClickSoundsRequested(), sounds + 2);
}

TEST_F(OptionsPanelTest, TheVibrationSwitchIsKeptForTheNextRun) {
    Tap(kGear);
    Tap(kVibration);
    EXPECT_FALSE(Vibration::Instance()->isHapticsActive);
    EXPECT_EQ(Picture(options->vibrationsImage), "vibrationOff");

    // No panel is built in the new run, so the vibration state has to come from the saved settings
    // alone.
    Restart();
    EXPECT_FALSE(Vibration::Instance()->isHapticsActive);
    EXPECT_FALSE(VN_SavingSystem_SettingsSaveHelper::GetSettingsSaveData().hapticsOn);
}

TEST_F(OptionsPanelTest, ThePanelShowsOnlyThePolicyAndTermsLinksAndClosesFromBehind) {
    Tap(kGear);
    EXPECT_TRUE(Shown(options->privacyPolicyButton));
    EXPECT_TRUE(Shown(options->termsOfUseButton));
    EXPECT_FALSE(Shown(options->privacySettingsButton));

    // A spot away from the other buttons' positions, so the full-screen button behind them takes
    // the tap.
    Tap(kBehind);
    EXPECT_FALSE(options->panel->activeSelf());
    // Opened again so that the exit button is tried by itself.
    Tap(kGear);
    Tap(kExit);
    EXPECT_FALSE(options->panel->activeSelf());
}

TEST_F(OptionsPanelTest, TheLinksOpenThePublishersPagesOncePerTapAfterTheScreenCameBack) {
    // Cast to a reference, so a game with another kind of opener throws here instead of going on
    // with a null pointer.
    auto& opener = dynamic_cast<engine::RecordingUrlOpener&>(*game->services().urlOpener);
    // A panel that added its listeners at each enable without removing them would now open every
    // page twice, and the exact list below would have four entries.
    options->gameObject()->SetActive(false);
    options->gameObject()->SetActive(true);
    Tap(kGear);
    Tap(kPolicy);
    Tap(kTerms);
    EXPECT_EQ(opener.opened,
              (std::vector<std::string>{std::string(BaseProject::SDK::kPrivacyPolicyUrl),
                                        std::string(BaseProject::SDK::kTermsOfUseUrl)}));
}

}  // namespace
