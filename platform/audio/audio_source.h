#pragma once
// Plays clips from an object: one main clip (looping or not) and any number of overlapping
// one-shots, all at the source's volume, pitch and 3D settings.

#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/audio_attenuation.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"
#include "platform/component.h"

namespace engine {

class AudioSystem;

// Clips run on real time, so a pause of the game's clock does not hold a sound; a clip that
// does not loop ends after its length (divided by the pitch).
class AudioSource final : public Component {
  public:
    const std::shared_ptr<const AudioClip>& clip() const { return _clip; }
    // A different clip ends the main clip playing (one-shots play on).
    void set_clip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return _volume; }
    void set_volume(float volume);  // 0..1; applies at once to every sound of the source
    float pitch() const { return _pitch; }
    void set_pitch(float pitch);  // 0..3
    // 0 matters most, 256 least; decides who is left out when too many sounds play.
    int priority() const { return _priority; }
    void set_priority(int priority);
    bool loop() const { return _loop; }
    void set_loop(bool loop);
    // Silences the source at once, sounds already playing included; they play on unheard.
    bool mute() const { return _mute; }
    void set_mute(bool mute);
    // Plays the clip when the source is enabled.
    bool playOnAwake = true;

    // 3D settings, applied from the next frame on: 0 is flat, 1 fully placed in the world.
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float dopplerLevel = 1;

    // Starts the clip from its beginning; a paused source resumes where it was instead.
    void Play();
    // Ends the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once beside whatever else this source plays, at volume × volumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

    // The main clip is playing (not paused); one-shots do not count.
    bool isPlaying() const { return _main && !_main->paused; }
    // Seconds into the main clip.
    float time() const { return _main ? _main->time : 0.0f; }
    int playingOneShots() const { return static_cast<int>(_oneShots.size()); }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AudioSystem;
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        float time = 0;
        float volumeScale = 1;
        bool oneShot = false;
        bool paused = false;
        VoiceId output = 0;  // 0: left out by the voice limit, or not started
    };
    AudioSystem& system() const;
    bool CanPlay(const char* what) const;
    VoiceSettings SettingsOf(const Voice& voice) const;
    void StartVoice(Voice& voice);
    void EndVoice(Voice& voice);
    // Moves every voice on; voices past their clip's end stop.
    void Advance(float realSeconds);
    // Sends the current settings of every voice to the output.
    void PushVoices();
    void OnVoiceLost(VoiceId voice);
    void SetPaused(bool paused);

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    int _priority = 128;
    bool _loop = false;
    bool _mute = false;
    std::optional<Voice> _main;
    std::vector<Voice> _oneShots;
};

}  // namespace engine
