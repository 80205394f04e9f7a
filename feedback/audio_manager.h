#pragma once
// The single place that plays sound. Callers name a Sound; the sound table gives its clips
// (one picked at random per play) and volume. Three channels on a child object, each made
// on first use: overlapping one-shots, one looping effect, and background music that
// changes with a cross-fade. A global mute silences all three and is kept with the player's
// settings.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "feedback/audio_data.h"
#include "feedback/sound.h"
#include "foundation/singleton.h"
#include "platform/audio/audio_source.h"
#include "platform/math.h"

namespace Core {

class VN_Audio_Manager : public VN_Patterns_SingletonMono<VN_Audio_Manager> {
  public:
    static constexpr std::string_view kFullTypeName = "Core.VN_Audio_Manager";

    // The sound table. When none is assigned by the time the manager is set up, the asset
    // named by audioDataResource is loaded; an empty name, or no such asset, leaves the
    // manager without a table: it then plays nothing.
    const VN_Audio_AudioData* audioDatas = nullptr;
    std::string audioDataResource = VN_Audio_AudioData::kResourceName;

    // The table by sound, built at set-up; every look-up goes through it.
    inline static std::map<Sound, SoundAudioClip> soundTimerDictionary;
    // "SoundHolder", the child object that carries the three channels.
    engine::Ref<engine::GameObject> holder;
    // The channels, shared by every manager; empty until first used (and again once their
    // holder is gone).
    inline static engine::Ref<engine::AudioSource> backgroundAudioSource;
    inline static engine::Ref<engine::AudioSource> oneShotAudioSource;
    inline static engine::Ref<engine::AudioSource> loopAudioSource;
    // The background playing; changes only when a cross-fade starts its new music.
    Sound backgroundSound = Sound::None;

    // The global mute. Read from the settings record once per run; setting it saves the
    // record and mutes or unmutes every channel at once, sounds already playing included.
    static bool IsMute();
    static void set_IsMute(bool value);

    // A one-shot effect; it overlaps whatever else is playing.
    void PlaySound(Sound sound);
    // A 3D one-shot from its own object at `position`, removed when the clip is over.
    void PlaySound(Sound sound, engine::Vec3 position);
    // Starts (true) or stops (false) the one looping effect; a new loop replaces the old.
    void PlaySoundLoop(Sound sound, bool startStop);
    // Cross-fades to a background (true) or pauses the background (false). Asking for the
    // background already current changes nothing, even while it is paused.
    void PlayBackgroundSound(Sound sound, bool startStop);
    // Pauses the background, stops the one-shots and the loop.
    void Reset();

    // The table's entry for the sound; nullptr, with an error in the log, when it has none.
    const SoundAudioClip* GetAudioClip(Sound sound) const;
    // One of the entry's clips, uniformly at random; nullptr when it has none.
    std::shared_ptr<const engine::AudioClip> GetClip(const SoundAudioClip& entry) const;
    bool CanPlaySound(Sound /*sound*/) const { return true; }
    // One of the cue's clips on the effects channel, at the cue's share of its volume; dropped
    // when the cue played less than its shortest gap ago (real time) or has no entry.
    void PlayCue(Cue cue);

    // The publisher SDK's request to pause (true) or resume (false) the game's music: a
    // pause resets every channel, a resume restarts only the background. Set-up adds it to
    // the publisher SDK's pause-music notification; destroying the manager removes it.
    void OnSdkPauseGameMusic(bool pauseMusic);

    void SetUpInstance() override;
    void OnDestroy() override;

  private:
    // A new channel on the holder, following the mute; nullptr without a holder.
    engine::AudioSource* AddChannel(int priority, bool loop);
    void StartCrossFade(Sound sound, const SoundAudioClip& entry);
    static void SyncMuteWithRun();
    static void ApplyMute();

    inline static bool isMute = false;
    std::map<Cue, float> _cuePlayedAt;         // real time of each cue's last play
    inline static std::uint64_t _muteRun = 0;  // the engine the flag was read for
};

}  // namespace Core
