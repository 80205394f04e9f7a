/*
 * Stands in for a sound device by bookkeeping alone. Start adds a voice to the map of current ones
 * and a snapshot to the bounded history; Update, SetPaused and Stop touch only the map, so the
 * history keeps the settings each sound started with.
 */
#include "platform/audio/recording_audio_output.h"

#include "platform/engine.h"

namespace engine {

// A window of at least one ensures that Start never pops from an empty history.
RecordingAudioOutput::RecordingAudioOutput(std::size_t window) : _window(window > 0 ? window : 1) {}

VoiceId RecordingAudioOutput::Start(const VoiceSettings& settings) {
    VoiceId id = _next++;
    _voices[id] = Voice{settings, false};
    // Without a running engine the start is recorded at frame 0.
    Engine* running = Engine::TryCurrent();
    if (_played.size() >= _window) {
        _played.pop_front();
    }
    ++_playedCount;
    _played.push_back(PlayedSound{id, settings.clip ? settings.clip->name() : std::string(),
                                  settings.volume, settings.mute, settings.oneShot, settings.loop,
                                  settings.priority, settings.spatialBlend, settings.position,
                                  settings.sourceId, running ? running->clock().frameCount : 0});
    return id;
}

void RecordingAudioOutput::Update(VoiceId voice, const VoiceSettings& settings) {
    // Looked up with find, as indexing would bring a stopped voice back.
    auto found = _voices.find(voice);
    if (found != _voices.end()) {
        found->second.settings = settings;
    }
}

void RecordingAudioOutput::SetPaused(VoiceId voice, bool paused) {
    auto found = _voices.find(voice);
    if (found != _voices.end()) {
        found->second.paused = paused;
    }
}

void RecordingAudioOutput::Stop(VoiceId voice) {
    _voices.erase(voice);
}

bool RecordingAudioOutput::IsSounding(VoiceId voice) const {
    auto found = _voices.find(voice);
    return found != _voices.end() && !found->second.paused;
}

float RecordingAudioOutput::AudibleGain(VoiceId voice) const {
    auto found = _voices.find(voice);
    if (found == _voices.end() || found->second.paused || found->second.settings.mute ||
        _listener.paused) {
        return 0;
    }
    const VoiceSettings& s = found->second.settings;
    float distance = Distance(s.position, _listener.position);
    // Volume 0.5, listener volume 0.8 and a fully 3D logarithmic voice at distance 4 with minimum
    // 1 give 0.5 * 0.8 * 0.25 = 0.1.
    return s.volume * _listener.volume *
           SpatialGain(s.spatialBlend, distance, s.minDistance, s.maxDistance, s.rolloff);
}

}  // namespace engine
