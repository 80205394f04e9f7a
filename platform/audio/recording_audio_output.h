#pragma once
// The headless sound device: silent, it remembers the latest voices started (a bounded window,
// so a long simulation does not grow with every sound) and keeps those sounding now, so tests
// and the simulator can tell what the player would have heard.

#include <cstddef>
#include <deque>
#include <map>
#include <string>

#include "platform/audio/audio_output.h"

namespace engine {

struct PlayedSound {
    VoiceId voice = 0;
    std::string clip;
    float volume = 1;
    bool mute = false;
    bool oneShot = false;
    bool loop = false;
    int priority = 128;
    float spatialBlend = 0;
    Vec3 position;
    int sourceId = 0;
    int frame = 0;  // the engine's frame count when it started
};

class RecordingAudioOutput final : public AudioOutput {
  public:
    struct Voice {
        VoiceSettings settings;
        bool paused = false;
    };

    // Keeps the latest `window` starts (at least one).
    explicit RecordingAudioOutput(std::size_t window = kDefaultWindow);
    static constexpr std::size_t kDefaultWindow = 4096;

    VoiceId Start(const VoiceSettings& settings) override;
    void Update(VoiceId voice, const VoiceSettings& settings) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;
    void SetListener(const ListenerState& listener) override { _listener = listener; }

    // The starts of the window, oldest first.
    const std::deque<PlayedSound>& played() const { return _played; }
    // Every start since the beginning or the last ClearPlayed, also those the window let go.
    std::size_t playedCount() const { return _playedCount; }
    void ClearPlayed() {
        _played.clear();
        _playedCount = 0;
    }
    // Voices started and not stopped yet, paused ones included.
    const std::map<VoiceId, Voice>& voices() const { return _voices; }
    bool IsSounding(VoiceId voice) const;
    // What the listener hears of the voice: 0 when stopped, paused or muted; else its
    // volume times the listener's volume and the distance gain of a 3D voice.
    float AudibleGain(VoiceId voice) const;
    const ListenerState& listener() const { return _listener; }

  private:
    std::size_t _window;
    std::deque<PlayedSound> _played;
    std::size_t _playedCount = 0;
    std::map<VoiceId, Voice> _voices;
    ListenerState _listener;
    VoiceId _next = 1;
};

}  // namespace engine
