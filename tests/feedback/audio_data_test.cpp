/*
 * Checks the game's own sound table and the reader that loads such tables. The GameSounds tests
 * take the manager with its real data and look at each sound's clips: that they are audible,
 * unshared, short for effects and seamless for music, and that PlaySound reaches the recording
 * output. The fault test instead feeds small JSON tables to ReadAsset, each with one bad entry,
 * and expects the error to name that entry's key.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "audio/synth_measure.h"
#include "feedback/audio_data.h"
#include "feedback/audio_fixture.h"
#include "feedback/audio_manager.h"

namespace {

using Core::Sound;
using Core::VN_Audio_AudioData;
using Core::VN_Audio_Manager;
using nlohmann::json;

// Takes absolute values, so a clip that swings mostly below zero counts too; no samples give 0,
// which fails the audibility check.
float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

struct GameSounds : audio_test::AudioFixture {};

TEST_F(GameSounds, EverySoundResolvesToAudibleClips) {
    VN_Audio_Manager* audio = GameManager();
    // Sound ids run from 0 without gaps, so counting up to kSoundCount visits the whole table.
    for (int id = 0; id < Core::kSoundCount; ++id) {
        auto sound = static_cast<Sound>(id);
        SCOPED_TRACE(Core::SoundName(sound));
        const Core::SoundAudioClip* entry = audio->GetAudioClip(sound);
        // A missing entry ends the test here, because the lines below dereference it.
        ASSERT_TRUE(entry);
        ASSERT_FALSE(entry->clips.empty());
        EXPECT_GT(entry->volume, 0);
        EXPECT_LE(entry->volume, 1);
        for (const auto& clip : entry->clips) {
            ASSERT_TRUE(clip->hasData()) << clip->name();
            EXPECT_EQ(clip->channels(), 1);
            EXPECT_EQ(clip->frequency(), 22050);
            // Above 0.1 the clip can be heard; beyond 1.0 it would exceed full scale and be
            // clipped.
            EXPECT_GT(Peak(clip->data()), 0.1f) << clip->name();
            EXPECT_LE(Peak(clip->data()), 1.0f) << clip->name();
            // With one channel, 11025 samples at 22050 a second last 0.5 s.
            EXPECT_FLOAT_EQ(clip->length(), clip->samples() / 22050.0f);
        }
        std::size_t before = out().played().size();
        audio->PlaySound(sound);
        if (sound == Sound::None) {  // its clips serve background requests only
            EXPECT_EQ(out().played().size(), before);
            continue;
        }
        ASSERT_EQ(out().played().size(), before + 1);
        // The sound starts in the same frame as the call; no frame is run in between.
        EXPECT_EQ(out().played().back().frame, game->clock().frameCount);
    }
    // One short of the table because None plays nothing. It also shows that no other sound started
    // on its own during the loop.
    EXPECT_EQ(out().played().size(), static_cast<std::size_t>(Core::kSoundCount - 1));
}

TEST_F(GameSounds, EachSoundHasItsOwnClipsAndEffectsAreShort) {
    VN_Audio_Manager* audio = GameManager();
    std::map<std::string, Sound> owner;
    for (int id = 0; id < Core::kSoundCount; ++id) {
        auto sound = static_cast<Sound>(id);
        for (const auto& clip : audio->GetAudioClip(sound)->clips) {
            if (sound != Sound::None) {  // None stands for the background
                // emplace keeps an existing owner, so on a clash fresh is false and at->second
                // names the sound that had the clip first. A clip listed twice under one sound
                // fails as well.
                auto [at, fresh] = owner.emplace(clip->name(), sound);
                EXPECT_TRUE(fresh) << clip->name() << " serves " << Core::SoundName(at->second)
                                   << " and " << Core::SoundName(sound);
            }
            bool music = sound == Sound::Background || sound == Sound::BackgroundChooseBattle ||
                         sound == Sound::None;
            if (!music) {
                EXPECT_LT(clip->length(), 1.5f) << clip->name();
            }
        }
    }
}

TEST_F(GameSounds, BackgroundMusicLoopsWithoutASeam) {
    VN_Audio_Manager* audio = GameManager();
    for (Sound sound : {Sound::Background, Sound::BackgroundChooseBattle}) {
        for (const auto& clip : audio->GetAudioClip(sound)->clips) {
            // The limit is taken from the clip itself: the join from end to start may bend no more
            // than the waveform does elsewhere.
            EXPECT_LE(synth_test::SeamBend(clip->data()), synth_test::LargestBend(clip->data()))
                << clip->name();
            EXPECT_GE(clip->length(), 4.0f) << clip->name();
        }
    }
}

TEST_F(GameSounds, VariantsServeTheSoundsHeardMostOften) {
    VN_Audio_Manager* audio = GameManager();
    for (Sound sound : {Sound::GeneralButton, Sound::Coins, Sound::UiEndLevelScreenUnlockBar}) {
        EXPECT_GE(audio->GetAudioClip(sound)->clips.size(), 2u) << Core::SoundName(sound);
    }
}

TEST_F(GameSounds, TableFaultsAreRefusedByKey) {
    // A valid row to start from. Each case changes one field, so the reported key can come from
    // that fault alone.
    json good = {{"sound", "Coins"}, {"clips", {"CoinA"}}, {"volume", 0.5}};
    // Works on a copy, which leaves the valid row unchanged for the next case.
    auto with = [&](const char* key, json value) {
        json entry = good;
        entry[key] = value;
        return entry;
    };
    json cue = {{"cue", "Cut"}, {"clips", {"CoinA"}}, {"volume", 0.5}, {"minInterval", 0.1}};
    auto cueWith = [&](const char* key, json value) {
        json entry = cue;
        entry[key] = value;
        return entry;
    };
    struct Case {
        json entries;
        const char* key;
        // Cases about sound rows leave this out and get an empty cue list.
        json cues = json::array();
    } cases[] = {
        {{with("sound", "Trumpet")}, "soundAudioClips[0].sound"},
        {{with("clips", {"CoinA", "NoSuchClip"})}, "soundAudioClips[0].clips"},
        {{with("volume", 1.5)}, "soundAudioClips[0].volume"},
        {{good, with("clips", {"CoinB"})}, "soundAudioClips[1].sound"},
        // Cue rows are checked as sound rows are, and for their spacing.
        {{good}, "cues[0].clips", {cueWith("clips", {"NoSuchClip"})}},
        {{good}, "cues[0].volume", {cueWith("volume", -0.1)}},
        {{good}, "cues[0].minInterval", {cueWith("minInterval", -1)}},
        {{good}, "cues[1].cue", {cue, cueWith("volume", 0.2)}},
    };
    for (const Case& c : cases) {
        // The remaining fields are the same in each case, and the index in the expected key shows
        // which row is blamed: for a repeated sound or cue it is the second, [1].
        json asset = {{"clipLibrary", "Audio/Clips"}, {"backgroundStartVolume", 0.05},
                      {"crossFadeStepSeconds", 1},    {"positionalMaxDistance", 100},
                      {"soundAudioClips", c.entries}, {"cues", c.cues}};
        VN_Audio_AudioData out;
        try {
            ReadAsset(engine::AssetReader(
                          asset, std::make_shared<const std::string>("Audio/AudioData.json"), ""),
                      out);
            // Reached only when the reader accepted the bad table.
            ADD_FAILURE() << "accepted, expected a fault at " << c.key;
        } catch (const engine::ResourceError& error) {
            EXPECT_EQ(error.key(), c.key) << error.what();
        }
    }
}

TEST(SoundNames, NameAndIdGoBothWays) {
    for (int id = 0; id < Core::kSoundCount; ++id) {
        auto sound = static_cast<Sound>(id);
        EXPECT_EQ(Core::SoundFromName(Core::SoundName(sound)), sound);
    }
    EXPECT_EQ(Core::SoundName(Sound::UiEndLevelScreenHartsBar), "UiEndLevelScreenHartsBar");
    // Pins the number itself, so inserting or reordering sounds before Coins fails here.
    EXPECT_EQ(static_cast<int>(Sound::Coins), 23);
    // An id without a name is written as its number instead of failing.
    EXPECT_EQ(Core::SoundName(static_cast<Sound>(40)), "40");
    EXPECT_FALSE(Core::SoundFromName("Trumpet"));
}

}  // namespace
