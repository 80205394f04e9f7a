// The OpenAL output played into a WAV file by OpenAL Soft's wave backend, and without a device.

#if MORVANE_HAS_OPENAL

#include "platform/backends/openal/openal_output.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "desktop/wave_file.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

using engine::openal::OpenAlOutput;

std::shared_ptr<const engine::AudioClip> Tone(float seconds) {
    const int rate = 44100;
    std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.5f * std::sin(2 * engine::kPi * 440 * static_cast<float>(i) / rate);
    }
    return std::make_shared<engine::AudioClip>("Tone", std::move(samples), rate);
}

// OpenAL Soft reads its settings once per process, on first use: every test here shares them.
class OpenAlOutputTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::filesystem::path folder = std::filesystem::temp_directory_path();
        wave = folder / ("morvane-openal-" + std::to_string(::getpid()) + ".wav");
        config = folder / ("morvane-openal-" + std::to_string(::getpid()) + ".conf");
        std::ofstream(config) << "[general]\ndrivers=wave\n[wave]\nfile=" << wave.string() << "\n";
        ::setenv("ALSOFT_CONF", config.c_str(), 1);
        ::setenv("ALSOFT_DRIVERS", "wave", 1);
    }
    static void TearDownTestSuite() {
        std::filesystem::remove(wave);
        std::filesystem::remove(config);
    }

    // Plays `settings` on a fresh device for a while, then reads what the device wrote.
    static test_support::WaveSamples Play(const engine::VoiceSettings& settings,
                                          const engine::ListenerState& listener = {}) {
        {
            OpenAlOutput output;
            EXPECT_TRUE(output.hasDevice());
            output.SetListener(listener);
            output.Start(settings);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }  // closing the device finishes the file
        test_support::WaveSamples samples;
        EXPECT_TRUE(test_support::ReadWave(wave, samples));
        return samples;
    }

    static inline std::filesystem::path wave, config;
};

TEST_F(OpenAlOutputTest, AOneShotIsHeardAtItsVolumeAndNotWhenMutedOrPaused) {
    engine::VoiceSettings loud;
    loud.clip = Tone(0.2f);
    loud.oneShot = true;
    test_support::WaveSamples heard = Play(loud);
    EXPECT_GT(heard.Rms(), 0.05);
    double reference = heard.Energy();

    struct Case {
        const char* name;
        float volume;
        float pitch;
        bool mute;
        bool listenerPaused;
        float listenerVolume;
        double expected;  // amplitude over the reference's
    } cases[] = {
        {"quarter volume", 0.25f, 1, false, false, 1, 0.25},
        {"muted", 1, 1, true, false, 1, 0},
        {"listener paused", 1, 1, false, true, 1, 0},
        {"listener at half", 1, 1, false, false, 0.5f, 0.5},
        {"twice the pitch: over in half the time", 1, 2, false, false, 1, 0.7071},
    };
    for (const Case& c : cases) {
        engine::VoiceSettings settings = loud;
        settings.volume = c.volume;
        settings.pitch = c.pitch;
        settings.mute = c.mute;
        engine::ListenerState listener;
        listener.paused = c.listenerPaused;
        listener.volume = c.listenerVolume;
        // Amplitudes compare as the square roots of energies.
        double amplitude = std::sqrt(Play(settings, listener).Energy() / reference);
        EXPECT_NEAR(amplitude, c.expected, 0.03) << c.name;
    }

    // A loop keeps sounding for as long as it is not stopped: several times the one-shot.
    engine::VoiceSettings loop = loud;
    loop.clip = Tone(0.1f);
    loop.loop = true;
    loop.oneShot = false;
    EXPECT_GT(Play(loop).Energy(), 1.5 * reference);
}

TEST_F(OpenAlOutputTest, AFarSoundIsQuieterAndASoundOnTheRightLeansRight) {
    engine::VoiceSettings near;
    near.clip = Tone(0.2f);
    near.spatialBlend = 1;
    near.minDistance = 1;
    near.position = {4, 0, 0};  // to the listener's right, four times the minimum distance
    test_support::WaveSamples placed = Play(near);
    ASSERT_EQ(placed.channels, 2);
    double left = 0, right = 0;
    for (std::size_t i = 0; i + 1 < placed.samples.size(); i += 2) {
        left += placed.samples[i] * placed.samples[i];
        right += placed.samples[i + 1] * placed.samples[i + 1];
    }
    EXPECT_GT(right, 2 * left);

    engine::VoiceSettings flat = near;
    flat.spatialBlend = 0;
    // Panning spreads the sound over both ears; their sum is min / distance, as headless.
    EXPECT_NEAR(std::sqrt(placed.Energy() / Play(flat).Energy()), 0.25, 0.05);
}

TEST_F(OpenAlOutputTest, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
    engine::log::Capture capture;
    auto output = std::make_unique<OpenAlOutput>("no such device");
    OpenAlOutput* silent = output.get();
    EXPECT_FALSE(silent->hasDevice());

    engine::EngineServices services;
    services.extra.Put<engine::AudioOutput>(std::move(output));
    engine::Engine game({}, std::move(services));
    auto* source = game.CreateObject("Speaker")->AddComponent<engine::AudioSource>();
    auto tone = Tone(1.0f);
    for (int i = 0; i < 5; ++i) {
        source->PlayOneShot(tone);
        game.RunFrames(3);
    }
    EXPECT_EQ(source->playingOneShots(), 5);
    EXPECT_EQ(silent->voiceCount(), 5);
    game.RunFrames(60);  // every tone has ended
    EXPECT_EQ(silent->voiceCount(), 0);
    int warnings = 0;
    for (const auto& line : capture.lines()) {
        warnings += line.text.find("no audio device") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(capture.lines().size(), 1u);
}

}  // namespace

#endif
