#pragma once
// The engine's sound: chooses the output, keeps the voices heard within maxVoices by
// priority, and once a frame moves the playing sources on by real time.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/audio/recording_audio_output.h"
#include "platform/object.h"

namespace engine {

class AudioListener;
class AudioSource;
class Engine;

// The output is the backend's, else a silent recording one. The frame's work runs before
// input: sources advance, then the listener's and the 3D sounds' places go to the output.
class AudioSystem {
  public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioOutput& output() { return *_output; }
    // The output as the recording one, when it is (headless runs and tests).
    RecordingAudioOutput* recording() { return dynamic_cast<RecordingAudioOutput*>(_output); }

    // Voices heard at once. A new voice beyond it replaces the least important one playing
    // (highest priority number, oldest first) unless that one matters more; the voice left
    // out plays on unheard until its clip ends.
    int maxVoices = 32;
    // Scales every voice; while paused, no source moves on and nothing is heard.
    float listenerVolume = 1;
    bool listenerPaused = false;

    // One frame of `realSeconds`: what the frame hook runs.
    void Tick(float realSeconds);

  private:
    friend class AudioListener;
    friend class AudioSource;
    struct Live {
        VoiceId id;
        Ref<AudioSource> owner;
        std::uint64_t order;
    };
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);
    // A voice in the output for `owner`, or 0 when it is left out.
    VoiceId Acquire(const VoiceSettings& settings, AudioSource& owner);
    void Release(VoiceId voice);
    ListenerState Listener() const;

    Engine& _engine;
    std::unique_ptr<RecordingAudioOutput> _silent;
    AudioOutput* _output;
    int _hook;
    std::vector<Ref<AudioSource>> _sources;
    // The sources one tick walks: a copy, as sources may come and go while they advance,
    // kept between ticks so that a frame allocates nothing.
    std::vector<Ref<AudioSource>> _ticking;
    std::vector<Ref<AudioListener>> _listeners;
    std::vector<Live> _live;
    std::uint64_t _nextOrder = 0;
};

}  // namespace engine
