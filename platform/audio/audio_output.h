#pragma once
// The seam to the sound device: the engine starts, updates and stops voices (one sounding
// clip each) and places the listener; the output only makes them heard.

#include <cstdint>
#include <memory>

#include "platform/audio/audio_attenuation.h"
#include "platform/audio/audio_clip.h"
#include "platform/math.h"

namespace engine {

using VoiceId = std::uint32_t;  // 0 is no voice

struct VoiceSettings {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;  // the source's volume times a one-shot's scale
    float pitch = 1;
    bool loop = false;
    bool mute = false;  // a muted voice keeps playing, unheard
    int priority = 128;
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloffMode rolloff = AudioRolloffMode::Logarithmic;
    float dopplerLevel = 1;
    Vec3 position;
    int sourceId = 0;  // instance id of the AudioSource
    bool oneShot = false;
    float startTime = 0;  // seconds into the clip
};

struct ListenerState {
    Vec3 position;
    Quat rotation;
    float volume = 1;
    bool paused = false;
};

// A backend provides one with `services.extra.Put<AudioOutput>(...)`; without it the engine
// uses a RecordingAudioOutput, which is silent.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    // Starts a voice at once; returns its id (never 0).
    virtual VoiceId Start(const VoiceSettings& settings) = 0;
    // New volume, mute, pitch, loop or position for a sounding voice.
    virtual void Update(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    // Ends a voice; its id is not used again.
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetListener(const ListenerState& listener) = 0;
};

}  // namespace engine
