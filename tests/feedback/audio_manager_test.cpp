/*
 * Plays sounds through a real audio manager on a fixture game and checks what the recorded audio
 * output heard. Each test fills or alters the sound table, hands it to a manager through
 * ManagerWith, asks for sounds, steps the game clock and then reads back voices, volumes and clip
 * names. One-shots, a single loop and the background music each have a shared source, while a
 * placed sound gets an object of its own. The table has to be complete before the manager is made,
 * and mute has to survive a Restart, which stands for the player's next run.
 */
#include <gtest/gtest.h>

#include <map>

#include "feedback/audio_fixture.h"
#include "feedback/audio_manager.h"
#include "foundation/saves/settings_save_helper.h"
#include "platform/debug.h"
#include "platform/log.h"
#include "platform/sdk/publisher_sdk.h"

namespace {

using audio_test::kStep;
using Core::Sound;
using Core::VN_Audio_AudioData;
using Core::VN_Audio_Manager;
using engine::AudioSource;

// The table is a fixture member, so it stays alive for the whole test while a manager made with a
// pointer to it is in use.
struct AudioManager : audio_test::AudioFixture {
    VN_Audio_AudioData table;

    // Each entry has a volume of its own, so a volume check also tells which sound set it. Coins
    // is the one entry given a count, 3, and the variant test finds three different clip names for
    // it.
    AudioManager() {
        table.soundAudioClips = {Entry(Sound::Background, 0.6f),
                                 Entry(Sound::BackgroundChooseBattle, 0.3f),
                                 Entry(Sound::GeneralButton, 0.7f),
                                 Entry(Sound::Coins, 0.4f, 3),
                                 Entry(Sound::LashLiftingGlueSpreading, 0.5f),
                                 Entry(Sound::CleaningSpray, 0.8f)};
    }
    // The three channels are static members of the manager, so these read them without needing an
    // instance. They give null until the matching kind of sound is first played.
    AudioSource* oneShots() { return VN_Audio_Manager::oneShotAudioSource.get(); }
    AudioSource* loop() { return VN_Audio_Manager::loopAudioSource.get(); }
    AudioSource* background() { return VN_Audio_Manager::backgroundAudioSource.get(); }
};

// The holder exists as soon as a manager with a table does, but the sources on it come one at a
// time with the first sound of their kind. That is why they are checked once as null and once
// after one call of each kind.
TEST_F(AudioManager, ChannelsAreMadeOnFirstUseOnTheSoundHolder) {
    VN_Audio_Manager* audio = ManagerWith(&table);
    ASSERT_TRUE(audio->holder);
    EXPECT_EQ(audio->holder->name(), "SoundHolder");
    EXPECT_EQ(audio->holder->parent(), audio->gameObject());
    EXPECT_FALSE(oneShots());
    EXPECT_FALSE(loop());
    EXPECT_FALSE(background());

    audio->PlaySound(Sound::GeneralButton);
    audio->PlaySoundLoop(Sound::CleaningSpray, true);
    audio->PlayBackgroundSound(Sound::Background, true);
    struct Case {
        AudioSource* source;
        int priority;
        bool loops;
    } cases[] = {{oneShots(), 10, false}, {loop(), 1, true}, {background(), 0, true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(c.source);
        EXPECT_EQ(c.source->gameObject(), audio->holder.get());
        EXPECT_EQ(c.source->priority(), c.priority);
        EXPECT_EQ(c.source->loop(), c.loops);
    }
    EXPECT_FLOAT_EQ(background()->volume(), 0.05f);  // before its first cross-fade moves it
    audio->PlaySound(Sound::Coins);
    // Coins is the second one-shot and reuses the source made for GeneralButton. A source per
    // sound would give 4 here instead of 3.
    EXPECT_EQ(audio->holder->GetComponents<AudioSource>().size(), 3u);
}

// One-shots share one source, yet a new one must not stop those still sounding. The frame check
// proves that the three plays really started together.
TEST_F(AudioManager, OneShotsInTheSameFrameOverlap) {
    VN_Audio_Manager* audio = ManagerWith(&table);
    audio->PlaySound(Sound::GeneralButton);
    audio->PlaySound(Sound::GeneralButton);
    audio->PlaySound(Sound::Coins);
    std::vector<engine::PlayedSound> played = PlayedBy(oneShots());
    ASSERT_EQ(played.size(), 3u);
    for (const engine::PlayedSound& p : played) {
        EXPECT_TRUE(p.oneShot);
        EXPECT_EQ(p.priority, 10);
        EXPECT_EQ(p.frame, played.front().frame);
    }
    game->RunFrames(4, kStep);  // none cut another off
    EXPECT_EQ(SoundingOn(oneShots()), 3);
    // The shared source takes the volume of the latest sound.
    EXPECT_FLOAT_EQ(oneShots()->volume(), 0.4f);
    // The first voice started as GeneralButton at 0.7, but its gain follows the source, which
    // Coins has since set to 0.4.
    EXPECT_FLOAT_EQ(out().AudibleGain(played[0].voice), 0.4f);
    Seconds(0.5f);
    EXPECT_EQ(SoundingOn(oneShots()), 0);
}

// Checks both that the choice among clips is even and that it depends on the seed alone.
TEST_F(AudioManager, VariantsAreChosenUniformlyAndBySeed) {
    // Each call makes a manager and returns the clip names in the order played, so comparing two
    // results compares the whole sequence and not just the totals.
    auto picks = [&](int plays) {
        VN_Audio_Manager* audio = ManagerWith(&table);
        std::vector<std::string> names;
        for (int i = 0; i < plays; ++i) {
            audio->PlaySound(Sound::Coins);
            names.push_back(out().played().back().clip);
        }
        return names;
    };
    std::vector<std::string> first = picks(600);
    std::map<std::string, int> counts;
    for (const std::string& name : first) {
        ++counts[name];
    }
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [name, count] : counts) {
        // 600 plays over 3 clips give 200 each on average with a standard deviation of about 11.5,
        // so a margin of 45 is almost four deviations. An even choice stays inside it, while a
        // clip left out or clearly favoured does not.
        EXPECT_NEAR(count, 200, 45) << name;
    }
    Restart();  // the same seed: the same choices
    EXPECT_EQ(picks(600), first);
}

// Starting a loop takes the channel over from the loop before it, and passing false stops it. The
// first voice's id is kept so the test can see that this very voice ended.
TEST_F(AudioManager, TheLoopChannelHoldsOneLoop) {
    VN_Audio_Manager* audio = ManagerWith(&table);
    audio->PlaySoundLoop(Sound::LashLiftingGlueSpreading, true);
    engine::VoiceId spreading = out().played().back().voice;
    EXPECT_TRUE(out().played().back().loop);
    audio->PlaySoundLoop(Sound::CleaningSpray, true);  // replaces the first
    EXPECT_FALSE(out().IsSounding(spreading));
    EXPECT_EQ(SoundingOn(loop()), 1);
    EXPECT_EQ(loop()->clip()->name(), "CleaningSpray0");
    EXPECT_FLOAT_EQ(loop()->volume(), 0.8f);
    Seconds(2);  // four times round its half-second clip
    EXPECT_EQ(SoundingOn(loop()), 1);
    // Going round the clip is not a new play: the two records are the two PlaySoundLoop calls with
    // true, however long the second one runs.
    EXPECT_EQ(PlayedBy(loop()).size(), 2u);

    audio->PlaySoundLoop(Sound::CleaningSpray, false);
    EXPECT_EQ(SoundingOn(loop()), 0);
    EXPECT_FALSE(loop()->isPlaying());
}

// The old music keeps its clip and stays the current sound until it is silent. Only then do the
// clip and backgroundSound change together, and the new music rises to its own table volume.
TEST_F(AudioManager, ABackgroundChangeFadesOutForASecondThenInForASecond) {
    VN_Audio_Manager* audio = ManagerWith(&table);
    audio->PlayBackgroundSound(Sound::Background, true);
    // The first background goes through the same two-second change, so this wait is needed to
    // start from a settled 0.6.
    Seconds(2);
    ASSERT_FLOAT_EQ(background()->volume(), 0.6f);
    ASSERT_EQ(audio->backgroundSound, Sound::Background);

    audio->PlayBackgroundSound(Sound::BackgroundChooseBattle, true);
    // The volumes are straight lines: after 0.5 s the old music is at 0.6 * 0.5 = 0.3, at 1 s the
    // swap happens at zero, and after 1.5 s the new one is at 0.3 * 0.5 = 0.15. The row at 3 s
    // shows that nothing moves after the fade is over.
    struct Moment {
        float after;  // seconds since the request
        float volume;
        const char* clip;
        Sound current;
    } moments[] = {
        {0, 0.6f, "Background0", Sound::Background},
        {0.5f, 0.3f, "Background0", Sound::Background},
        {1, 0, "BackgroundChooseBattle0", Sound::BackgroundChooseBattle},
        {1.5f, 0.15f, "BackgroundChooseBattle0", Sound::BackgroundChooseBattle},
        {2, 0.3f, "BackgroundChooseBattle0", Sound::BackgroundChooseBattle},
        {3, 0.3f, "BackgroundChooseBattle0", Sound::BackgroundChooseBattle},
    };
    float now = 0;
    for (const Moment& m : moments) {
        // The rows hold times since the request, so only the difference from the row before is
        // run.
        Seconds(m.after - now);
        now = m.after;
        EXPECT_NEAR(background()->volume(), m.volume, 1e-5) << "after " << m.after << " s";
        EXPECT_EQ(background()->clip()->name(), m.clip) << "after " << m.after << " s";
        EXPECT_EQ(audio->backgroundSound, m.current) << "after " << m.after << " s";
        EXPECT_TRUE(background()->isPlaying());
    }
}

// With the time scale at 0.5, two seconds of stepping are one game second, which ends the
// fade-out. Two more complete the fade-in, so the whole change takes four seconds here instead of
// two.
TEST_F(AudioManager, TheCrossFadeRunsOnGameTime) {
    VN_Audio_Manager* audio = ManagerWith(&table);
    audio->PlayBackgroundSound(Sound::Background, true);
    game->clock().timeScale = 0.5f;
    Seconds(2);  // one game second: just silent, the new music starting
    EXPECT_NEAR(background()->volume(), 0, 1e-5);
    EXPECT_EQ(audio->backgroundSound, Sound::Background);
    Seconds(2);
    EXPECT_NEAR(background()->volume(), 0.6f, 1e-5);
}

// None is refused by the one-shot, placed and loop calls even though the table holds an entry for
// it, so the check cannot pass merely because the sound is missing.
TEST_F(AudioManager, NoneIsNoSoundExceptAsABackground) {
    table.soundAudioClips.push_back(Entry(Sound::None, 0.5f));  // even when the table has one
    VN_Audio_Manager* audio = ManagerWith(&table);
    audio->PlaySound(Sound::None);
    audio->PlaySound(Sound::None, engine::Vec3{1, 2, 3});
    audio->PlaySoundLoop(Sound::None, true);
    game->RunFrames(2, kStep);
    EXPECT_TRUE(out().played().empty());

    // For the background, None means the current one. Nothing else has been asked for yet, and the
    // music that starts is Background.
    audio->PlayBackgroundSound(Sound::None, true);
    Seconds(2);
    EXPECT_EQ(audio->backgroundSound, Sound::Background);
    EXPECT_EQ(background()->clip()->name(), "Background0");
}

// A request for the music that is already current must neither start a new play nor fade again.
// The number of recorded plays is taken beforehand, because a restart would raise it even if the
// volume ended up the same.
TEST_F(AudioManager, TheCurrentBackgroundAgainChangesNothingEvenWhilePaused) {
    VN_Audio_Manager* audio = ManagerWith(&table);
    audio->PlayBackgroundSound(Sound::Background, true);
    Seconds(2);
    std::size_t started = out().played().size();
    audio->PlayBackgroundSound(Sound::Background, true);
    Seconds(2);
    EXPECT_EQ(out().played().size(), started);
    EXPECT_FLOAT_EQ(background()->volume(), 0.6f);

    // Passing false pauses the source but leaves the current sound as it was. The None request
    // that follows therefore counts as the same background and does not wake it.
    audio->PlayBackgroundSound(Sound::Background, false);
    EXPECT_FALSE(background()->isPlaying());
    audio->PlayBackgroundSound(Sound::None, true);  // the same background: not resumed
    Seconds(2);
    EXPECT_FALSE(background()->isPlaying());
    EXPECT_EQ(out().played().size(), started);
}

// Mute has to reach sources that are already playing, sounds started afterwards, placed sounds
// with their own source, and channels made in a later run.
TEST_F(AudioManager, MuteSilencesEveryChannelAtOnceAndIsKeptForTheNextRun) {
    VN_Audio_Manager* audio = ManagerWith(&table);
    audio->PlayBackgroundSound(Sound::Background, true);
    Seconds(2);
    audio->PlaySoundLoop(Sound::CleaningSpray, true);
    audio->PlaySound(Sound::GeneralButton);
    // One voice for each of the three channels, so the loop below covers them all.
    ASSERT_EQ(out().voices().size(), 3u);

    VN_Audio_Manager::set_IsMute(true);
    EXPECT_TRUE(VN_Audio_Manager::IsMute());
    for (const auto& [voice, state] : out().voices()) {
        EXPECT_EQ(out().AudibleGain(voice), 0);  // playing on, unheard
        EXPECT_TRUE(out().IsSounding(voice));
    }
    audio->PlaySound(Sound::Coins);
    // A placed sound does not use a shared channel, so its own source has to take on the mute
    // state when it is made.
    audio->PlaySound(Sound::Coins, {1, 2, 3});
    EXPECT_TRUE(out().played().back().mute);
    EXPECT_TRUE(out().played()[out().played().size() - 2].mute);

    Restart();  // the player comes back: still muted, also on channels made from now on
    EXPECT_TRUE(VN_Audio_Manager::IsMute());
    audio = ManagerWith(&table);
    audio->PlaySound(Sound::GeneralButton);
    audio->PlaySoundLoop(Sound::CleaningSpray, true);
    for (const auto& [voice, state] : out().voices()) {
        EXPECT_EQ(out().AudibleGain(voice), 0);
    }

    VN_Audio_Manager::set_IsMute(false);
    // The last sound played is the CleaningSpray loop, whose table volume is 0.8. Unmuting brings
    // that running voice back without playing it again.
    EXPECT_FLOAT_EQ(out().AudibleGain(out().played().back().voice), 0.8f);
    Restart();
    EXPECT_FALSE(VN_Audio_Manager::IsMute());
}

// Mute is stored in the same settings data as haptics. The switch must change its own field and
// write the others back as they were, so hapticsOn is saved as false first and looked at again
// after muting.
TEST_F(AudioManager, MuteLeavesTheOtherSettingsAlone) {
    using Core::SettingsSaveData::VN_SavingSystem_SettingsSaveHelper;
    auto settings = VN_SavingSystem_SettingsSaveHelper::GetSettingsSaveData();
    settings.hapticsOn = false;
    VN_SavingSystem_SettingsSaveHelper::SaveSettingsSaveData(settings);
    VN_Audio_Manager::set_IsMute(true);
    settings = VN_SavingSystem_SettingsSaveHelper::GetSettingsSaveData();
    EXPECT_TRUE(settings.isMute);
    EXPECT_FALSE(settings.hapticsOn);
}

// The publisher's event carries true for pause and false for resume. A pause silences all three
// channels, and a resume brings back the music alone, so a loop or a button sound cut off by the
// pause does not return.
TEST_F(AudioManager, TheSdkPausesEverythingAndResumesOnlyTheMusic) {
    VN_Audio_Manager* audio = ManagerWith(&table);
    audio->PlayBackgroundSound(Sound::Background, true);
    Seconds(2);
    engine::VoiceId music = PlayedBy(background()).back().voice;
    audio->PlaySoundLoop(Sound::CleaningSpray, true);
    audio->PlaySound(Sound::GeneralButton);

    // As the publisher asks for it.
    engine::PublisherSdk& publisher = engine::PublisherSdkOf(*game);
    publisher.pauseGameMusic.Invoke(true);
    EXPECT_FALSE(out().IsSounding(music));
    EXPECT_EQ(SoundingOn(loop()), 0);
    EXPECT_EQ(SoundingOn(oneShots()), 0);
    Seconds(1);

    publisher.pauseGameMusic.Invoke(false);
    EXPECT_TRUE(out().IsSounding(music));  // resumed where it was, not restarted
    // Still one recorded play on the background source: the same voice went on, where a restart
    // would have added a second.
    EXPECT_EQ(PlayedBy(background()).size(), 1u);
    EXPECT_FLOAT_EQ(out().AudibleGain(music), 0.6f);
    EXPECT_EQ(SoundingOn(loop()), 0);
    EXPECT_EQ(SoundingOn(oneShots()), 0);

    // A manager that is gone no longer listens.
    game->Destroy(audio->gameObject());
    // A frame is run so that the destruction takes effect before the event is checked for
    // handlers.
    game->RunFrames(1);
    EXPECT_TRUE(publisher.pauseGameMusic.empty());
}

// Both calls can arrive before any sound was played, when the channel pointers are still null.
// They must not create a background source or start music.
TEST_F(AudioManager, ResetBeforeAnyChannelExistsDoesNothing) {
    VN_Audio_Manager* audio = ManagerWith(&table);
    audio->Reset();
    audio->OnSdkPauseGameMusic(false);
    EXPECT_TRUE(out().played().empty());
    EXPECT_FALSE(background());
}

// A sound with a position gets a fully spatial source on a temporary root object, which goes away
// once the clip is over.
TEST_F(AudioManager, APlacedSoundPlaysFromItsOwnObjectUntilItsClipEnds) {
    VN_Audio_Manager* audio = ManagerWith(&table);
    audio->PlaySound(Sound::GeneralButton, {3, 0, 4});
    const engine::PlayedSound& played = out().played().back();
    EXPECT_EQ(played.spatialBlend, 1);
    EXPECT_FLOAT_EQ(played.position.z, 4);
    engine::GameObject* object = nullptr;
    for (AudioSource* source : game->FindObjectsOfType<AudioSource>()) {
        // The record holds only the source's id, so the live sources are searched for it to reach
        // the object and its falloff settings.
        if (source->GetInstanceID() == played.sourceId) {
            object = source->gameObject();
            EXPECT_EQ(source->maxDistance, 100);
            EXPECT_EQ(source->rolloffMode, engine::AudioRolloffMode::Linear);
            EXPECT_EQ(source->dopplerLevel, 0);
            EXPECT_FLOAT_EQ(source->volume(), 0.7f);
        }
    }
    ASSERT_TRUE(object);
    EXPECT_EQ(object->name(), "Sound");
    EXPECT_FALSE(object->parent());
    // The Ref turns false once its object is destroyed, so it can be tested afterwards where the
    // plain pointer could not.
    engine::Ref<engine::GameObject> placed(object);
    // The clip lasts half a second: one step before its end the object must still be there, and
    // one step past it must be gone.
    Seconds(0.5f - kStep);
    EXPECT_TRUE(placed);
    Seconds(2 * kStep);
    EXPECT_FALSE(placed);
}

// Each of the three play calls reports the missing sound once, hence 3 errors. The count is read
// before GetAudioClip, which answers null for such a sound.
TEST_F(AudioManager, ASoundMissingFromTheTableIsReportedAndPlaysNothing) {
    VN_Audio_Manager* audio = ManagerWith(&table);
    engine::log::Capture log;
    audio->PlaySound(Sound::UnlockItem);
    audio->PlaySound(Sound::UnlockItem, {0, 0, 0});
    audio->PlaySoundLoop(Sound::UnlockItem, true);
    EXPECT_EQ(log.Count(engine::log::Level::Error), 3);
    EXPECT_TRUE(log.Contains("Sound UnlockItem not found!"));
    EXPECT_TRUE(out().played().empty());
    EXPECT_EQ(audio->GetAudioClip(Sound::UnlockItem), nullptr);
}

// A manager with no table makes no holder and ignores play requests. PlaySound does so without a
// log line, which is checked before the other two calls.
TEST_F(AudioManager, WithoutATableNothingPlaysAndNothingIsMade) {
    VN_Audio_Manager* audio = ManagerWith(nullptr);
    EXPECT_FALSE(audio->holder);
    engine::log::Capture log;
    audio->PlaySound(Sound::GeneralButton);
    EXPECT_EQ(log.lines().size(), 0u);
    audio->PlaySoundLoop(Sound::CleaningSpray, true);
    audio->PlayBackgroundSound(Sound::Background, true);
    EXPECT_TRUE(out().played().empty());
    EXPECT_FALSE(oneShots());
    EXPECT_FALSE(loop());
    EXPECT_FALSE(background());
}

TEST_F(AudioManager, ASoundListedTwiceKeepsItsFirstEntry) {
    table.soundAudioClips.push_back(Entry(Sound::GeneralButton, 0.1f));
    // The duplicate gets a clip with another name, so the name of the played clip shows which of
    // the two entries was used.
    table.soundAudioClips.back().clips[0] = std::make_shared<engine::AudioClip>("Second", 1.0f);
    // The capture starts before the manager is made, because the duplicate is reported while the
    // manager takes in the table and not when the sound is played.
    engine::log::Capture log;
    VN_Audio_Manager* audio = ManagerWith(&table);
    EXPECT_TRUE(log.Contains("AUDIO: [GeneralButton] is in the sound table twice"));
    audio->PlaySound(Sound::GeneralButton);
    EXPECT_EQ(out().played().back().clip, "GeneralButton0");
    EXPECT_FLOAT_EQ(oneShots()->volume(), 0.7f);
}

// Traces are written only for the calls made here, with the capture opened after setup. Pausing
// the background leaves its line even though no music was started.
TEST_F(AudioManager, TracesNameTheSoundAndWhatHappened) {
    DebugHelper::tracesEnabled = true;
    VN_Audio_Manager* audio = ManagerWith(&table);
    engine::log::Capture log;
    audio->PlaySound(Sound::Coins);
    audio->PlaySoundLoop(Sound::CleaningSpray, true);
    audio->PlaySoundLoop(Sound::CleaningSpray, false);
    audio->PlayBackgroundSound(Sound::Background, false);
    audio->OnSdkPauseGameMusic(true);
    // The flag is global and would otherwise stay on for the tests that follow.
    DebugHelper::tracesEnabled = false;
    for (const char* line :
         {"Coins sound played!", "CleaningSpray sound loop started!",
          "CleaningSpray sound loop paused!", "Background sound paused!", "VN:Sdk:"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
}

}  // namespace
