/*
 * Checks the game's vibration component against a headless device that records what it is asked to
 * play. Named, transient and constant haptics reach the device during the call, while PlayByTime
 * only leaves a request that a later frame plays once the counter has passed the spacing, so those
 * tests step frames between asking and checking. A repeating pulse runs beside this until it is
 * stopped or the component is disabled. The on/off choice goes through Apply to the device and
 * into the saved settings, and a second game on the same folder shows that it was kept.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "feedback/vibration.h"
#include "foundation/saves/main_user_data_saver.h"
#include "foundation/saves/settings_save_helper.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/backends/headless/headless_haptics.h"
#include "platform/engine.h"
#include "support/temp_folder.h"

namespace {

using engine::HapticPreset;
using engine::headless::HeadlessHaptics;
using Kind = HeadlessHaptics::Played::Kind;
using Presets = std::vector<HapticPreset>;
using TypeOfVib = Vibration::TypeOfVib;

// A headless game whose saves stay in the scratch folder; a second game on the same folder
// is the next run of the app.
class VibrationTest : public ::testing::Test {
  protected:
    VibrationTest() { StartGame(); }

    void StartGame() {
        // Ends the old game before the new one is built; assigning over it would create the second
        // engine while the first was still alive.
        game.reset();
        engine::EngineOptions options;
        options.dataDir = scratch.path();
        game = std::make_unique<engine::Engine>(options, engine::headless::MakeServices());
        device = dynamic_cast<HeadlessHaptics*>(game->services().extra.Find<engine::Haptics>());
        // ASSERT_NE needs a function returning void, which a constructor is not, so the check sits
        // here. On failure it leaves StartGame before vibration is set.
        ASSERT_NE(device, nullptr);
        // As at start-up, the save folder exists before anything is read or saved.
        Core::VN_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists();
        // Its counter starts at creation; its first Update is in the next frame.
        vibration = Vibration::Instance();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            game->Step(kFrame);
        }
    }
    // How many frames in `frames` played a vibration when a request is made before each.
    std::vector<int> FiringFrames(int frames, float spacing, TypeOfVib kind) {
        // Frame numbers start at 1. The request is repeated before every step, so a waiting one is
        // renewed rather than left alone.
        std::vector<int> fired;
        for (int frame = 1; frame <= frames; ++frame) {
            std::size_t before = device->playedCount();
            vibration->PlayByTime(spacing, kind);
            game->Step(kFrame);
            if (device->playedCount() > before) {
                fired.push_back(frame);
            }
        }
        return fired;
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    // Declared before the game so that it outlives it. The two raw pointers below belong to the
    // current game, and a pointer kept from before StartGame must not be used after it.
    test_support::TempFolder scratch;
    std::unique_ptr<engine::Engine> game;
    HeadlessHaptics* device = nullptr;
    Vibration* vibration = nullptr;
};

TEST_F(VibrationTest, NamedVibrationsAskForThePresetOfTheSameMeaning) {
    struct Case {
        // A member pointer lets one loop call the operations by table; the record is cleared
        // before each, so exactly one preset must follow.
        void (Vibration::*operation)();
        HapticPreset preset;
    };
    const Case cases[] = {
        {&Vibration::Selection, HapticPreset::Selection},
        {&Vibration::Success, HapticPreset::Success},
        {&Vibration::Warning, HapticPreset::Warning},
        {&Vibration::Failure, HapticPreset::Failure},
        {&Vibration::Light, HapticPreset::LightImpact},
        {&Vibration::Medium, HapticPreset::MediumImpact},
        {&Vibration::Heavy, HapticPreset::HeavyImpact},
        {&Vibration::Rigid, HapticPreset::RigidImpact},
        {&Vibration::Soft, HapticPreset::SoftImpact},
    };
    for (const Case& c : cases) {
        device->Clear();
        (vibration->*c.operation)();
        EXPECT_EQ(device->presets(), Presets{c.preset}) << engine::HapticPresetName(c.preset);
    }
}

TEST_F(VibrationTest, TransientAndConstantHapticsPassTheirParameters) {
    vibration->TransientHaptics(0.4f, 0.7f);
    // Adds nothing to the record: of these three calls the first and the last leave the two
    // entries.
    vibration->PlayAdvancedPatterns(Vibration::AdvancedPatterns::HeartBeats);
    vibration->PlayContimuousHaptics();
    ASSERT_EQ(device->played().size(), 2u);
    const auto& emphasis = device->played()[0];
    EXPECT_EQ(emphasis.kind, Kind::Emphasis);
    EXPECT_FLOAT_EQ(emphasis.amplitude, 0.4f);
    EXPECT_FLOAT_EQ(emphasis.frequency, 0.7f);
    const auto& constant = device->played()[1];
    EXPECT_EQ(constant.kind, Kind::Constant);
    EXPECT_FLOAT_EQ(constant.amplitude, 0.15f);
    EXPECT_FLOAT_EQ(constant.frequency, 1.0f);
    EXPECT_FLOAT_EQ(constant.durationSeconds, 15.0f);

    EXPECT_TRUE(device->IsPlayingConstant());
    // After 14 of the 15 seconds the haptic is still running, so it is the stop call that ends it,
    // not its duration.
    Frames(60 * 14);
    EXPECT_TRUE(device->IsPlayingConstant());
    vibration->StopPlayContimuousHaptics();
    EXPECT_FALSE(device->IsPlayingConstant());
    EXPECT_EQ(device->played().back().kind, Kind::Stop);
}

TEST_F(VibrationTest, RequestsEveryFrameFireOnlyAfterTheSpacingIsExceeded) {
    // At 60 frames a second a 0.09 s spacing is passed on every sixth frame.
    EXPECT_EQ(FiringFrames(24, 0.09f, TypeOfVib::Light), (std::vector<int>{6, 12, 18, 24}));
    EXPECT_EQ(device->presets(), Presets(4, HapticPreset::LightImpact));
}

TEST_F(VibrationTest, ACounterThatOnlyReachesTheSpacingDoesNotFire) {
    // Quarter seconds are exact in binary: after one frame the counter equals the spacing.
    vibration->PlayByTime(0.25f, TypeOfVib::Heavy);
    game->Step(0.25f);
    EXPECT_TRUE(device->played().empty());
    // The request is still pending: 0.25 is not greater than 0.25. The next step brings the
    // counter to 0.5 and plays it.
    EXPECT_TRUE(vibration->setVibByTime);
    game->Step(0.25f);
    EXPECT_EQ(device->presets(), Presets{HapticPreset::HeavyImpact});
}

TEST_F(VibrationTest, AfterAQuietSpellARequestFiresOnTheNextFrameAndTheKindReturnsToLight) {
    // The counter goes on growing while nothing is requested. After two seconds it is far past
    // 0.09 s, so the request below has no more waiting to do.
    Frames(120);
    vibration->PlayByTime(0.09f, TypeOfVib::Rigid);
    EXPECT_TRUE(device->played().empty());
    game->Step(kFrame);
    EXPECT_EQ(device->presets(), Presets{HapticPreset::RigidImpact});
    // Firing puts back all the state of a request, so the next one begins with a fresh wait and
    // the default kind.
    EXPECT_EQ(vibration->typeOfVib, TypeOfVib::Light);
    EXPECT_FALSE(vibration->setVibByTime);
    EXPECT_FLOAT_EQ(vibration->counter, 0.0f);
}

TEST_F(VibrationTest, AWaitingRequestTakesTheLatestSpacingAndKind) {
    game->Step(kFrame);
    vibration->PlayByTime(1.0f, TypeOfVib::Heavy);
    Frames(3);
    // Replaces the waiting Heavy request instead of queueing behind it, and does not restart the
    // counter: five frames since the start are about 0.083 s, past 0.05 s, whereas the one frame
    // after this call would not be enough.
    vibration->PlayByTime(0.05f, TypeOfVib::Warning);
    game->Step(kFrame);
    EXPECT_EQ(device->presets(), Presets{HapticPreset::Warning});
}

TEST_F(VibrationTest, EachThrottledKindPlaysItsVibrationAndUnknownKindsPlayNothing) {
    struct Case {
        // A plain int, so that the table can also hold 8 and -1, which play nothing.
        int kind;
        Presets expected;
    };
    const Case cases[] = {
        {0, {HapticPreset::LightImpact}},
        {1, {HapticPreset::SoftImpact}},
        {2, {HapticPreset::Selection}},
        {3, {HapticPreset::HeavyImpact}},
        {4, {HapticPreset::MediumImpact}},
        {5, {HapticPreset::RigidImpact}},
        {6, {HapticPreset::Failure}},
        {7, {HapticPreset::Warning}},
        {8, {}},
        {-1, {}},
    };
    for (const Case& c : cases) {
        device->Clear();
        // One frame already exceeds a spacing of zero, so a single step settles a case. The kind
        // goes back to Light even when nothing was played.
        vibration->PlayByTime(0.0f, static_cast<TypeOfVib>(c.kind));
        game->Step(kFrame);
        EXPECT_EQ(device->presets(), c.expected) << "kind " << c.kind;
        EXPECT_EQ(vibration->typeOfVib, TypeOfVib::Light) << "kind " << c.kind;
    }
}

TEST_F(VibrationTest, OneRepeatingPulseRunsAtTheFirstCallsSpacingUntilStopped) {
    vibration->PlayCyclicVibration(0.5f);
    // Ignored, because a pulse is already running; a pulse every 0.05 s would give far more than
    // the five counted below.
    vibration->PlayCyclicVibration(0.05f);
    EXPECT_EQ(device->presets().size(), 1u);  // the first pulse is at once
    Frames(60 * 2);
    // One pulse at once and four more in two seconds at 0.5 s apart.
    EXPECT_EQ(device->presets(), Presets(5, HapticPreset::LightImpact));

    vibration->StopCyclicVibration();
    Frames(60);
    EXPECT_EQ(device->presets().size(), 5u);

    vibration->PlayCyclicVibration(0.25f);
    Frames(60);
    // After a stop the new spacing counts: one pulse at once and four in the following second.
    EXPECT_EQ(device->presets().size(), 5u + 5u);
}

TEST_F(VibrationTest, DisablingEndsThePulseAndItCanStartAgainAfterwards) {
    vibration->PlayCyclicVibration(0.25f);
    vibration->set_enabled(false);
    Frames(60);
    EXPECT_EQ(device->presets().size(), 1u);

    vibration->set_enabled(true);
    // Disabling must also clear the mark of a running pulse, or this call would be ignored as a
    // repeat. It gives one pulse at once and two more within the half second.
    vibration->PlayCyclicVibration(0.25f);
    Frames(30);
    EXPECT_EQ(device->presets().size(), 1u + 3u);
}

TEST_F(VibrationTest, FirstRunHasHapticsOn) {
    // The scratch folder is new, so no choice has been saved and the default applies.
    EXPECT_TRUE(vibration->isHapticsActive);
    EXPECT_TRUE(device->hapticsActive());
}

TEST_F(VibrationTest, WithHapticsOffEverythingRunsButNothingIsFeltAndTheChoiceIsKept) {
    using Core::SettingsSaveData::VN_SavingSystem_SettingsSaveHelper;
    // The sound setting shares the record and must survive the haptics one being saved.
    auto muted = VN_SavingSystem_SettingsSaveHelper::GetSettingsSaveData();
    muted.isMute = true;
    VN_SavingSystem_SettingsSaveHelper::SaveSettingsSaveData(muted);

    vibration->isHapticsActive = false;
    // Hands the field's value to the device and writes it into the saved settings.
    Vibration::Apply();
    EXPECT_FALSE(device->hapticsActive());
    auto saved = VN_SavingSystem_SettingsSaveHelper::GetSettingsSaveData();
    EXPECT_FALSE(saved.hapticsOn);
    EXPECT_TRUE(saved.isMute);
    vibration->Light();
    vibration->PlayContimuousHaptics();
    vibration->PlayByTime(0.0f, TypeOfVib::Heavy);
    // Gives the waiting Heavy request time to fire, so the empty record is not just a request that
    // had not come due.
    Frames(2);
    EXPECT_TRUE(device->presets().empty());
    EXPECT_FALSE(device->IsPlayingConstant());

    StartGame();
    // The saved choice reaches the new component and the new device without a call to Apply.
    EXPECT_FALSE(vibration->isHapticsActive);
    EXPECT_FALSE(device->hapticsActive());

    // Turning it on takes effect at once and is kept for the next run.
    vibration->isHapticsActive = true;
    Vibration::Apply();
    vibration->Selection();
    EXPECT_EQ(device->presets(), Presets{HapticPreset::Selection});
    StartGame();
    EXPECT_TRUE(vibration->isHapticsActive);
    EXPECT_TRUE(device->hapticsActive());
}

TEST(VibrationWithoutABackendDevice, FallsBackToAMotorlessDevice) {
    test_support::TempFolder scratch;
    engine::EngineOptions options;
    options.dataDir = scratch.path();
    // No services are passed in, so no haptics device is supplied and the calls below must work
    // without one.
    engine::Engine game(options);
    Vibration::Instance()->Heavy();
    Vibration::Instance()->PlayContimuousHaptics();
    engine::Haptics& device = engine::HapticsOf(game);
    EXPECT_NE(dynamic_cast<engine::MotorlessHaptics*>(&device), nullptr);
    // The stand-by device is kept among the engine's services, so both ways of looking it up give
    // the same object.
    EXPECT_EQ(&device, game.services().extra.Find<engine::Haptics>());
}

}  // namespace
