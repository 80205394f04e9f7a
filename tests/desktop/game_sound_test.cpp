// The game as a player hears it, through OpenAL Soft's wave backend into a file: within the
// first seconds of play the background loop hums throughout, pieces are cut with a soft
// tock, coins tick into the counter; with the sound switched off the file stays silent.

#if MORVANE_HAS_OPENAL

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "desktop/wave_file.h"
#include "desktop/xvfb_run.h"
#include "feedback/audio_manager.h"
#include "foundation/saves/main_user_data_saver.h"
#include "foundation/saves/save_utility.h"
#include "platform/engine.h"
#include "support/temp_folder.h"

namespace {

// Power of one frequency over a window of a mono signal (Goertzel), per sample.
double PowerAt(const std::vector<float>& mono, std::size_t from, std::size_t count, int rate,
               double hertz) {
    double w = 2 * M_PI * hertz / rate, c = 2 * std::cos(w), s1 = 0, s2 = 0;
    for (std::size_t i = from; i < from + count && i < mono.size(); ++i) {
        double s = mono[i] + c * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return (s1 * s1 + s2 * s2 - c * s1 * s2) / static_cast<double>(count * count);
}

struct Heard {
    std::vector<float> mono;
    int rate = 0;
    // Per window of `seconds`: the power at `hertz`.
    std::vector<double> Track(double hertz, double seconds) const {
        std::vector<double> track;
        auto step = static_cast<std::size_t>(seconds * rate);
        for (std::size_t at = 0; at + step <= mono.size(); at += step) {
            track.push_back(PowerAt(mono, at, step, rate, hertz));
        }
        return track;
    }
};

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Windows where the frequency stands well above its usual level: a struck note.
int Strikes(const std::vector<double>& track) {
    double usual = Median(track) + 1e-12;
    return static_cast<int>(
        std::count_if(track.begin(), track.end(), [&](double p) { return p > 30 * usual; }));
}

class GameSound : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        if (!test_support::CanRunUnderXvfb(why)) {
            GTEST_SKIP() << why;
        }
        wave = folder.path() / "heard.wav";
        std::filesystem::path config = folder.path() / "alsoft.conf";
        std::ofstream(config) << "[general]\ndrivers=wave\n[wave]\nfile=" << wave.string() << "\n";
        ::setenv("ALSOFT_CONF", config.c_str(), 1);
        ::setenv("ALSOFT_DRIVERS", "wave", 1);
    }

    Heard Play(const std::string& dataDir) {
        std::filesystem::remove(wave);
        auto run = test_support::RunUnderXvfb(
            "--frames 600 --taps-per-second 3 --seed 3 --size 180x320 --screenshot '" +
            (folder.path() / "shot.png").string() + "' --data-dir '" + dataDir + "'");
        if (test_support::HadNoGlEs3(run)) {
            skipped = true;
            return {};
        }
        EXPECT_EQ(run.status, 0) << run.output;
        test_support::WaveSamples samples;
        EXPECT_TRUE(test_support::ReadWave(wave, samples)) << run.output;
        Heard heard;
        heard.rate = samples.rate;
        int channels = std::max(samples.channels, 1);
        for (std::size_t i = 0; i + channels <= samples.samples.size(); i += channels) {
            float sum = 0;
            for (int c = 0; c < channels; ++c) {
                sum += samples.samples[i + c];
            }
            heard.mono.push_back(sum / channels);
        }
        return heard;
    }

    test_support::TempFolder folder;
    std::filesystem::path wave;
    bool skipped = false;
};

TEST_F(GameSound, PlayIsHeardAndTheSwitchSilencesIt) {
    Heard heard = Play((folder.path() / "sound").string());
    if (skipped) {
        GTEST_SKIP() << "no OpenGL ES 3 under Xvfb here";
    }
    ASSERT_GT(heard.mono.size(), static_cast<std::size_t>(heard.rate * 2)) << "under two seconds";

    // The loop's root, C3: once it has faded in (the device opens before the clips are made,
    // and the first background fades up from silence) it hums in nearly every quarter second.
    std::vector<double> pad = heard.Track(130.81, 0.25);
    double loudest = *std::max_element(pad.begin(), pad.end());
    EXPECT_GT(loudest, 1e-6) << "no background loop";
    auto first = std::find_if(pad.begin(), pad.end(), [&](double p) { return p > loudest * 0.1; });
    ASSERT_NE(first, pad.end());
    std::vector<double> after(first, pad.end() - 2);
    int hummed = static_cast<int>(
        std::count_if(after.begin(), after.end(), [&](double p) { return p > loudest * 0.02; }));
    EXPECT_GE(hummed * 10, static_cast<int>(after.size()) * 9) << "the loop drops out";
    EXPECT_GE(after.size(), 6u) << "the loop starts late";

    // A cut's tock (F5, a tone or two up or down in its variants) and a coin's top note (E6
    // in its plain variant).
    int cuts = 0;
    for (double tock : {622.25, 698.46, 783.99, 880.0}) {
        cuts += Strikes(heard.Track(tock, 0.04));
    }
    EXPECT_GE(cuts, 3) << "no cut is heard";
    EXPECT_GE(Strikes(heard.Track(1318.5, 0.04)), 2) << "no coin tick is heard";

    // The same play with the sound switched off in the player's settings.
    std::filesystem::path muted = folder.path() / "muted";
    {
        engine::EngineOptions options;
        options.dataDir = muted;
        engine::Engine game(options);
        Core::VN_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists();
        Core::VN_Audio_Manager::set_IsMute(true);
        Core::VN_SavingSystem_SaveUtility::FlushWrites();
    }
    Heard silent = Play(muted.string());
    ASSERT_FALSE(silent.mono.empty());
    float peak = 0;
    for (float s : silent.mono) {
        peak = std::max(peak, std::abs(s));
    }
    EXPECT_LT(peak, 1e-4f) << "sound while switched off";
}

}  // namespace

#endif
