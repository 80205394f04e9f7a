/*
 * Checks how audio sources start, mix, pause and end sounds, by reading what a recording output
 * was told to play. A source's calls reach the output through the engine's audio system, and
 * running frames moves the clips on, so most tests alternate calls with a counted number of
 * frames. The record of starts and the set of sounding voices are separate: a start stays in the
 * record after its voice has ended. The last tests go without the shared fixture and cover the
 * distance formulas, an output supplied from outside, clip lengths and the recorder's own limits.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "saves/allocation_probe.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::RecordingAudioOutput;

// Steps of 1/16 s keep the clock's sums exact, so clips end on whole frames.
constexpr float kStep = 1.0f / 16.0f;

// The engine comes first because the source is created in it, and members are built in order of
// declaration. At 16 frames a second click lasts 8 frames and coins 4, the numbers the frame
// counts below are built on.
struct Sounds : ::testing::Test {
    engine::Engine game;
    AudioSource* source = game.CreateObject("SoundHolder")->AddComponent<AudioSource>();
    std::shared_ptr<AudioClip> click = std::make_shared<AudioClip>("GeneralButton", 0.5f);
    std::shared_ptr<AudioClip> coins = std::make_shared<AudioClip>("Coins", 0.25f);

    // No output is handed to this engine, and the tests rely on it then having a recording one:
    // the pointer is used without a check.
    RecordingAudioOutput& out() { return *game.Subsystem<engine::AudioSystem>().recording(); }
    // The latest start, whether or not it still sounds. Something must have been played before
    // this is called.
    const engine::PlayedSound& last() { return out().played().back(); }
    void Frames(int n) { game.RunFrames(n, kStep); }
};

TEST_F(Sounds, OneShotsOverlapAndFollowTheSourceVolume) {
    Frames(1);
    source->PlayOneShot(click);
    source->PlayOneShot(coins, 0.5f);
    source->set_volume(0.6f);  // as the sound table sets it after starting a one-shot
    ASSERT_EQ(out().played().size(), 2u);
    EXPECT_EQ(out().played()[0].clip, "GeneralButton");
    EXPECT_EQ(out().played()[1].clip, "Coins");
    EXPECT_TRUE(last().oneShot);
    EXPECT_EQ(last().sourceId, source->GetInstanceID());
    EXPECT_EQ(last().frame, game.clock().frameCount);
    EXPECT_EQ(source->playingOneShots(), 2);
    // isPlaying speaks of the source's own clip only; one-shots are counted apart.
    EXPECT_FALSE(source->isPlaying());
    // Volume set after the start still applies, multiplied by each one-shot's own scale: 1 x 0.6
    // and 0.5 x 0.6.
    EXPECT_FLOAT_EQ(out().AudibleGain(out().played()[0].voice), 0.6f);
    EXPECT_FLOAT_EQ(out().AudibleGain(out().played()[1].voice), 0.3f);
}

TEST_F(Sounds, AOneShotEndsAfterItsClipLengthInRealTime) {
    game.clock().timeScale = 0;  // a paused game still hears its buttons out
    source->PlayOneShot(click);
    engine::VoiceId voice = last().voice;
    // Half a second is 8 frames, so after 7 the click still sounds and the next one ends it.
    Frames(7);
    EXPECT_TRUE(out().IsSounding(voice));
    Frames(1);
    EXPECT_FALSE(out().IsSounding(voice));
    EXPECT_EQ(source->playingOneShots(), 0);

    source->set_pitch(2);  // twice as fast: half as long
    source->PlayOneShot(click);
    Frames(3);
    EXPECT_EQ(source->playingOneShots(), 1);
    Frames(1);
    EXPECT_EQ(source->playingOneShots(), 0);
}

TEST_F(Sounds, ALoopPlaysOnAndAPlainClipStops) {
    source->set_clip(coins);
    source->set_loop(true);
    source->Play();
    // 41 frames are 2.5625 s: ten full rounds of the 0.25 s clip and one frame over.
    Frames(41);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(out().played().size(), 1u);  // one voice, looping, not restarted
    EXPECT_TRUE(last().loop);
    EXPECT_NEAR(source->time(), 0.0625f, 1e-6);  // 41 frames: a sixteenth into the loop

    // Turning the loop off lets the current round finish. One frame of four is done, so two more
    // leave it playing and the third ends it.
    source->set_loop(false);
    Frames(2);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(out().voices().empty());
}

TEST_F(Sounds, FramesOfPlayingSoundsAllocateNothing) {
    source->set_clip(coins);
    source->set_loop(true);
    source->Play();
    game.CreateObject("Second")->AddComponent<AudioSource>()->PlayOneShot(click);
    // Two frames go by unmeasured, so that allocations made only on first use are over. The click
    // lasts 8 frames and is still sounding through the 4 measured ones, in which the loop also
    // wraps round.
    Frames(2);
    EXPECT_EQ(saves_test::LargestAllocationDuring([&] { Frames(4); }), 0u);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(Sounds, MuteSilencesAtOnceAndSoundsPlayOnUnheard) {
    source->set_mute(true);
    source->PlayOneShot(click);
    EXPECT_TRUE(last().mute);  // played, but unheard
    // No frame runs between the mute and this look: the change has to reach the output within the
    // call itself.
    EXPECT_EQ(out().AudibleGain(last().voice), 0);
    source->set_mute(false);
    EXPECT_EQ(out().AudibleGain(last().voice), 1);

    source->set_clip(coins);
    source->set_loop(true);
    source->Play();
    engine::VoiceId loop = last().voice;
    source->set_mute(true);  // an effect already playing goes quiet without waiting a frame
    EXPECT_EQ(out().AudibleGain(loop), 0);
    Frames(2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(out().IsSounding(loop));
}

TEST_F(Sounds, PauseHoldsTheClipAndPlayResumesIt) {
    source->set_clip(click);
    source->Play();
    source->PlayOneShot(coins);
    Frames(2);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // 20 frames are 1.25 s, longer than either clip, so only a stopped clock leaves the position
    // at 2 frames, 0.125 s, and the one-shot unfinished.
    Frames(20);
    EXPECT_FLOAT_EQ(source->time(), 0.125f);
    EXPECT_EQ(source->playingOneShots(), 1);
    // Paused voices stay on the output and are merely silent.
    for (const auto& [id, voice] : out().voices()) {
        EXPECT_EQ(out().AudibleGain(id), 0);
    }
    source->Play();  // resumes, no new start
    EXPECT_TRUE(source->isPlaying());
    // The two starts are the clip and the one-shot; resuming adds none, while playing after Stop
    // adds a third.
    EXPECT_EQ(out().played().size(), 2u);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->playingOneShots(), 0);
    EXPECT_TRUE(out().voices().empty());
    source->Play();  // after a stop: from the start
    EXPECT_EQ(source->time(), 0);
    EXPECT_EQ(out().played().size(), 3u);
}

TEST_F(Sounds, ANewClipEndsTheOldOne) {
    source->set_clip(click);
    source->Play();
    engine::VoiceId first = last().voice;
    source->set_clip(coins);
    // Changing the clip stops the old one and does not start the new one, which waits for Play.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(out().IsSounding(first));
    source->Play();
    EXPECT_EQ(last().clip, "Coins");
}

TEST_F(Sounds, DisabledSourcesRefuseToPlayAndStopWhenSwitchedOff) {
    source->set_clip(click);
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_TRUE(out().voices().empty());
    // Capturing begins after the source is switched off, so the two warnings are one for each
    // refused call.
    engine::log::Capture log;
    source->Play();
    source->PlayOneShot(coins);
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 2);
    EXPECT_TRUE(log.Contains("AUDIO: [SoundHolder]"));
    EXPECT_EQ(out().played().size(), 1u);
}

TEST_F(Sounds, PlayOnAwakePlaysTheClipWhenEnabled) {
    auto* music = game.CreateObject("music")->AddComponent<AudioSource>();
    EXPECT_FALSE(music->isPlaying());  // no clip yet
    // Switched off while it gets its clip, so that enabling is what starts it; Play is never
    // called here.
    music->set_enabled(false);
    music->set_clip(click);
    music->set_enabled(true);
    EXPECT_TRUE(music->isPlaying());
}

// A lower priority number is more important. With room for two voices, music at 0 displaces a, the
// older of the two at 128, and ambience at 200 finds no place.
TEST_F(Sounds, TooManyVoicesLeaveOutTheLeastImportant) {
    game.Subsystem<engine::AudioSystem>().maxVoices = 2;
    auto make = [&](const char* name, int priority) {
        auto* s = game.CreateObject(name)->AddComponent<AudioSource>();
        s->set_priority(priority);
        s->set_clip(click);
        return s;
    };
    AudioSource* a = make("a", 128);
    AudioSource* b = make("b", 128);
    AudioSource* music = make("music", 0);
    AudioSource* ambience = make("ambience", 200);
    a->Play();
    b->Play();
    music->Play();  // more important: takes the oldest of the least important voices
    EXPECT_EQ(out().voices().size(), 2u);
    EXPECT_FALSE(out().IsSounding(out().played()[0].voice));
    EXPECT_TRUE(a->isPlaying());  // still running, unheard
    ambience->Play();             // less important than all: left out
    // The starts are a, b and music; ambience never reached the output, yet its source keeps time.
    EXPECT_EQ(out().played().size(), 3u);
    EXPECT_TRUE(ambience->isPlaying());
    Frames(8);
    EXPECT_FALSE(ambience->isPlaying());  // ends on time though never heard
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(Sounds, PlacedSoundsFadeWithDistanceFromTheListener) {
    auto* ears = game.CreateObject("ears")->AddComponent<engine::AudioListener>();
    ears->transform()->set_position({0, 0, 0});
    engine::GameObject* at = game.CreateObject("Sound");
    auto* placed = at->AddComponent<AudioSource>();
    placed->spatialBlend = 1;
    placed->maxDistance = 100;
    placed->rolloffMode = engine::AudioRolloffMode::Linear;
    // Without this the jumps in position below could count as speed and bend the pitch.
    placed->dopplerLevel = 0;
    // Linear falloff runs from distance 1 to 100, so the gain is (100 - 50.5) / 99 = 0.5.
    at->transform()->set_position({0, 0, 50.5f});
    placed->PlayOneShot(click);
    Frames(1);
    EXPECT_NEAR(out().AudibleGain(last().voice), 0.5f, 1e-5);
    at->transform()->set_position({0, 0, 150});
    Frames(1);
    EXPECT_EQ(out().AudibleGain(last().voice), 0);
    // The source is still 150 away, beyond its range, but with no spatial blend distance no longer
    // matters.
    placed->spatialBlend = 0;
    Frames(1);
    EXPECT_EQ(out().AudibleGain(last().voice), 1);

    engine::AudioListener::set_volume(0.5f);
    Frames(1);
    EXPECT_EQ(out().AudibleGain(last().voice), 0.5f);
}

TEST(AudioAttenuation, DistanceGainByRolloff) {
    using engine::AudioRolloffMode;
    struct Case {
        float distance;
        AudioRolloffMode mode;
        float gain;
    };
    const Case cases[] = {
        {0.5f, AudioRolloffMode::Logarithmic, 1},   {4, AudioRolloffMode::Logarithmic, 0.25f},
        {500, AudioRolloffMode::Logarithmic, 0.1f}, {0.5f, AudioRolloffMode::Linear, 1},
        {5.5f, AudioRolloffMode::Linear, 0.5f},     {12, AudioRolloffMode::Linear, 0},
    };
    // Distances are held between 1 and 10. Logarithmic gain is 1 / distance, so 4 gives 0.25 and
    // 500 counts as 10, giving 0.1; linear gain at 5.5 is (10 - 5.5) / 9 = 0.5.
    for (const Case& c : cases) {
        EXPECT_NEAR(engine::DistanceGain(c.distance, 1, 10, c.mode), c.gain, 1e-6) << c.distance;
    }
    // Half blended, the gain lies midway between the unplaced 1 and the 0.25 at distance 4.
    EXPECT_NEAR(engine::SpatialGain(0.5f, 4, 1, 10, AudioRolloffMode::Logarithmic), 0.625f, 1e-6);
}

TEST(AudioOutput, TheBackendsOutputIsUsedWhenGiven) {
    engine::EngineServices services;
    // The reference is taken before the services are moved into the engine. It stays good because
    // only ownership moves, not the output itself, as the address comparison at the end confirms.
    auto& device =
        services.extra.Put<engine::AudioOutput>(std::make_unique<RecordingAudioOutput>());
    engine::Engine game({}, std::move(services));
    auto* source = game.CreateObject("s")->AddComponent<AudioSource>();
    source->PlayOneShot(std::make_shared<AudioClip>("tone", std::vector<float>(4410, 0.1f), 44100));
    auto& recording = static_cast<RecordingAudioOutput&>(device);
    ASSERT_EQ(recording.played().size(), 1u);
    EXPECT_EQ(recording.played()[0].clip, "tone");
    EXPECT_EQ(&game.Subsystem<engine::AudioSystem>().output(), &device);
}

TEST(AudioClip, LengthFollowsTheSamples) {
    // 44100 values in 2 channels are 22050 samples per channel, one second at that rate.
    AudioClip stereo("stereo", std::vector<float>(44100, 0), 22050, 2);
    EXPECT_EQ(stereo.samples(), 22050);
    EXPECT_FLOAT_EQ(stereo.length(), 1);
    EXPECT_TRUE(stereo.hasData());
    EXPECT_FALSE(AudioClip("silent", 2).hasData());
}

// A long simulation must not grow with every sound: the recorder keeps its latest starts and
// a count of them all.
TEST(RecordingAudioOutput, KeepsAWindowOfTheLatestStartsAndCountsThemAll) {
    // The window holds 3 starts. Voices are numbered from 1, so after five starts it keeps 3, 4
    // and 5.
    RecordingAudioOutput device(3);
    engine::VoiceSettings settings;
    for (int i = 0; i < 5; ++i) {
        device.Start(settings);
    }
    ASSERT_EQ(device.played().size(), 3u);
    EXPECT_EQ(device.played().front().voice, 3u);
    EXPECT_EQ(device.played().back().voice, 5u);
    EXPECT_EQ(device.playedCount(), 5u);
    EXPECT_EQ(device.voices().size(), 5u);  // the window forgets starts, not sounding voices
    // Clearing resets the total count as well as the window.
    device.ClearPlayed();
    EXPECT_TRUE(device.played().empty());
    EXPECT_EQ(device.playedCount(), 0u);
}

}  // namespace
