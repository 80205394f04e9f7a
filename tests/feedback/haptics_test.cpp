/*
 * Checks the rules a haptics device keeps, on a headless device that records the requests it
 * accepts with their kind, values and start time. The fixture takes the device from a running
 * engine, whose frames let a constant haptic run out. The last test builds a device on its own,
 * with a short record, to see how old entries drop out.
 */
#include <gtest/gtest.h>

#include "platform/backends/headless/headless_backend.h"
#include "platform/backends/headless/headless_haptics.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/haptics.h"
#include "support/temp_folder.h"

namespace {

using engine::HapticPreset;
using engine::headless::HeadlessHaptics;
using Kind = HeadlessHaptics::Played::Kind;

class HapticsTest : public ::testing::Test {
  protected:
    static engine::EngineOptions Options(const test_support::TempFolder& scratch) {
        engine::EngineOptions options;
        options.dataDir = scratch.path();
        return options;
    }
    // The order of these members matters: the folder must exist when the engine's options are
    // made, and it is removed only after the engine is gone.
    test_support::TempFolder scratch;
    engine::Engine game{Options(scratch), engine::headless::MakeServices()};
    // A cast to a reference throws on a mismatch, so no test runs against another kind of device.
    HeadlessHaptics& device = dynamic_cast<HeadlessHaptics&>(engine::HapticsOf(game));
};

TEST_F(HapticsTest, TheSwitchSilencesEveryPlayRequestButNotStop) {
    device.SetHapticsActive(false);
    // Drops whatever switching off may have recorded, so the record holds just the requests below.
    device.Clear();
    device.PlayPreset(HapticPreset::HeavyImpact);
    device.PlayEmphasis(1, 1);
    device.PlayConstant(1, 1, 5);
    device.Stop();
    ASSERT_EQ(device.played().size(), 1u);
    EXPECT_EQ(device.played()[0].kind, Kind::Stop);

    device.SetHapticsActive(true);
    device.PlayPreset(HapticPreset::Success);
    EXPECT_EQ(device.presets(), std::vector<HapticPreset>{HapticPreset::Success});
}

TEST_F(HapticsTest, SwitchingOffStopsAConstantHaptic) {
    device.PlayConstant(0.5f, 0.5f, 10);
    EXPECT_TRUE(device.IsPlayingConstant());
    device.SetHapticsActive(false);
    EXPECT_FALSE(device.IsPlayingConstant());
    // Switching off again, or on, plays and stops nothing more.
    device.SetHapticsActive(false);
    device.SetHapticsActive(true);
    // The constant haptic is one entry and the first switch-off added the other.
    EXPECT_EQ(device.played().size(), 2u);
}

TEST_F(HapticsTest, ValuesAreClampedToWhatTheDeviceTakes) {
    device.PlayEmphasis(1.5f, -0.2f);
    device.PlayConstant(-1, 2, -3);
    ASSERT_EQ(device.played().size(), 2u);
    EXPECT_FLOAT_EQ(device.played()[0].amplitude, 1);
    EXPECT_FLOAT_EQ(device.played()[0].frequency, 0);
    EXPECT_FLOAT_EQ(device.played()[1].amplitude, 0);
    EXPECT_FLOAT_EQ(device.played()[1].frequency, 1);
    EXPECT_FLOAT_EQ(device.played()[1].durationSeconds, 0);
    // A duration of -3 is clamped to 0, so the haptic is over as soon as it starts.
    EXPECT_FALSE(device.IsPlayingConstant());
}

TEST_F(HapticsTest, AConstantHapticRunsForItsDurationOfRealTimeOrUntilReplaced) {
    // Real time: a paused game does not hold the motor on.
    engine::Time::set_timeScale(0);
    device.PlayConstant(0.15f, 1, 1);
    // The two counts bracket the 1 s duration at 60 frames a second: 59 frames are about 0.98 s
    // and 61 about 1.02 s.
    game.RunFrames(59);
    EXPECT_TRUE(device.IsPlayingConstant());
    game.RunFrames(2);
    EXPECT_FALSE(device.IsPlayingConstant());
    EXPECT_NEAR(device.played()[0].atRealSeconds, 0, 1e-6);

    device.PlayConstant(0.15f, 1, 10);
    // Nine or more of the ten seconds are still to run, so it is the preset that ends the constant
    // haptic.
    device.PlayPreset(HapticPreset::Selection);
    EXPECT_FALSE(device.IsPlayingConstant());
}

// A long run keeps the latest pulses only, and still counts all of them.
TEST(HeadlessHapticsWindow, KeepsTheLatestPulsesAndCountsEvery) {
    // Room for three entries, so five presets push out Selection and Success.
    HeadlessHaptics device(3);
    const HapticPreset order[] = {HapticPreset::Selection, HapticPreset::Success,
                                  HapticPreset::Warning, HapticPreset::LightImpact,
                                  HapticPreset::HeavyImpact};
    for (HapticPreset preset : order) {
        device.PlayPreset(preset);
    }
    EXPECT_EQ(device.playedCount(), 5u);
    EXPECT_EQ(device.presets(),
              (std::vector<HapticPreset>{HapticPreset::Warning, HapticPreset::LightImpact,
                                         HapticPreset::HeavyImpact}));
    device.PlayConstant(1, 1, 10);
    EXPECT_TRUE(device.IsPlayingConstant()) << "the latest request is always in the window";
    // Clearing resets the running total as well as the entries.
    device.Clear();
    EXPECT_EQ(device.playedCount(), 0u);
    EXPECT_TRUE(device.played().empty());
}

}  // namespace
