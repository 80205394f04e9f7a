/*
 * Plays the engine's voices through OpenAL sources. Start gives every voice an id and, where
 * possible, a cached buffer for its clip and a source; a voice without a source stays silent but
 * can still be updated, paused and stopped. Apply sends a voice's settings relative to _listener,
 * and PlayOrPause combines the voice's pause with the listener's. Stop returns sources to a free
 * list for reuse and now and then sweeps out the buffers of dead clips.
 */
#include "platform/backends/openal/openal_output.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/log.h"

namespace engine::openal {

namespace {

// OpenAL implementations mix a limited number of sources; the engine's voice limit sits below.
constexpr int kMaxSources = 64;
// A sweep walks the whole buffer cache, so it is not done at each stop; until the next one, a dead
// clip's samples stay in OpenAL.
constexpr int kStopsBetweenCleanups = 64;

// Clamping first keeps loud samples from overflowing 16 bits: 1.5 becomes 32767, 0.5 becomes 16384
// and -1 becomes -32767.
std::vector<std::int16_t> ToShorts(const std::vector<float>& samples) {
    std::vector<std::int16_t> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        out[i] =
            static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767));
    }
    return out;
}

}  // namespace

// On failure _context is left null, which the other methods take as silence. The context is
// destroyed before its device is closed, as OpenAL refuses to close a device that still has one.
OpenAlOutput::OpenAlOutput(const std::string& deviceName) {
    _device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (_device) {
        _context = alcCreateContext(_device, nullptr);
    }
    if (!_context || !alcMakeContextCurrent(_context)) {
        log::Warning("AUDIO: [OpenAL] no audio device" +
                     (deviceName.empty() ? std::string() : " '" + deviceName + "'") +
                     ", the game runs silent");
        if (_context) {
            alcDestroyContext(_context);
            _context = nullptr;
        }
        if (_device) {
            alcCloseDevice(_device);
            _device = nullptr;
        }
        return;
    }
    _floatSamples = alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;
    // Distances are the engine's business (its own rolloff curves); OpenAL only pans.
    alDistanceModel(AL_NONE);
}

OpenAlOutput::~OpenAlOutput() {
    if (!_context) {
        return;
    }
    // Sources go before buffers: a buffer still attached to a source cannot be deleted.
    for (auto& [id, voice] : _voices) {
        if (voice.source) {
            alSourceStop(voice.source);
            alDeleteSources(1, &voice.source);
        }
    }
    for (unsigned source : _freeSources) {
        alDeleteSources(1, &source);
    }
    for (auto& [key, entry] : _buffers) {
        alDeleteBuffers(1, &entry.buffer);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

// Returns 0 when the clip cannot be played: none given, no data, or more than two channels.
// Otherwise the samples are uploaded once and shared by the voices that play the clip.
unsigned OpenAlOutput::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip || !clip->hasData() || clip->channels() > 2) {
        return 0;
    }
    ClipBuffer& entry = _buffers[clip.get()];
    // The cache is keyed by address but holds the clip weakly, so it does not keep it alive. An
    // equal address alone proves nothing; the weak pointer must still lead to this very clip.
    if (entry.buffer && entry.clip.lock() == clip) {
        return entry.buffer;
    }
    if (entry.buffer) {
        alDeleteBuffers(1, &entry.buffer);  // a clip that died, its address now reused
    }
    entry.clip = clip;
    alGenBuffers(1, &entry.buffer);
    bool stereo = clip->channels() == 2;
    if (_floatSamples) {
        ALenum format =
            alGetEnumValue(stereo ? "AL_FORMAT_STEREO_FLOAT32" : "AL_FORMAT_MONO_FLOAT32");
        alBufferData(entry.buffer, format, clip->data().data(),
                     static_cast<ALsizei>(clip->data().size() * sizeof(float)), clip->frequency());
    } else {
        std::vector<std::int16_t> shorts = ToShorts(clip->data());
        alBufferData(entry.buffer, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, shorts.data(),
                     static_cast<ALsizei>(shorts.size() * sizeof(std::int16_t)), clip->frequency());
    }
    if (alGetError() != AL_NO_ERROR) {
        log::Error("AUDIO: [" + clip->name() + "] OpenAL refused the clip's samples");
        alDeleteBuffers(1, &entry.buffer);
        // Removing the entry makes the next Start try the upload again instead of finding a
        // deleted buffer. `entry` is dangling from here on.
        _buffers.erase(clip.get());
        return 0;
    }
    return entry.buffer;
}

// Prefers a source given back by Stop. _sourceCount includes the free ones, so it never goes down;
// 0 means the limit is reached or OpenAL has no more.
unsigned OpenAlOutput::TakeSource() {
    if (!_freeSources.empty()) {
        unsigned source = _freeSources.back();
        _freeSources.pop_back();
        return source;
    }
    if (_sourceCount >= kMaxSources) {
        return 0;
    }
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        return 0;
    }
    ++_sourceCount;
    return source;
}

void OpenAlOutput::Apply(const Voice& voice) {
    const VoiceSettings& s = voice.settings;
    float blend = Clamp01(s.spatialBlend);
    // Turned into the listener's own axes, so its rotation is already accounted for below.
    Vec3 offset = _listener.rotation.Inverse() * (s.position - _listener.position);
    float gain = s.mute ? 0.0f
                        : s.volume * SpatialGain(blend, offset.Length(), s.minDistance,
                                                 s.maxDistance, s.rolloff);
    alSourcef(voice.source, AL_GAIN, gain);
    // OpenAL has no reverse playback, so a pitch of -1 or 0 becomes 0.01, very slow.
    alSourcef(voice.source, AL_PITCH, std::clamp(s.pitch, 0.01f, 3.0f));
    alSourcei(voice.source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
    // Panning only: a point on the unit sphere around the listener, pulled to its centre (no
    // direction at all) as the voice becomes flat. OpenAL looks down −z; the engine down +z.
    Vec3 direction = offset.Normalized() * blend;
    // Relative, because the offset already starts at the listener. A voice 10 units straight ahead
    // with blend 0.5 ends up at (0, 0, -0.5); 2 units ahead gives the same point, as distance acts
    // through the gain alone. OpenAL pans mono buffers only.
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(voice.source, AL_POSITION, direction.x, direction.y, -direction.z);
}

void OpenAlOutput::PlayOrPause(const Voice& voice) {
    ALint state = AL_INITIAL;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    // Either pause holds the voice, so one paused by itself stays so when the listener resumes. A
    // source that has finished matches neither case below and is not started again.
    bool hold = voice.paused || _listener.paused;
    if (hold && state == AL_PLAYING) {
        alSourcePause(voice.source);
    } else if (!hold && state == AL_PAUSED) {
        alSourcePlay(voice.source);
    }
}

// An id comes back even without a device, buffer or source, so callers need no special case for
// silence.
VoiceId OpenAlOutput::Start(const VoiceSettings& settings) {
    VoiceId id = _next++;
    Voice& voice = _voices[id];
    voice.settings = settings;
    if (!_context) {
        return id;
    }
    unsigned buffer = BufferFor(settings.clip);
    // The buffer is tested first, so an unplayable clip does not use up a source.
    if (!buffer || !(voice.source = TakeSource())) {
        return id;
    }
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    // Before playing, as a reused source still carries the gain, pitch and looping of its last
    // voice.
    Apply(voice);
    if (settings.startTime > 0) {
        alSourcef(voice.source, AL_SEC_OFFSET, settings.startTime);
    }
    if (_listener.paused) {
        alSourcePause(voice.source);  // starts paused, resumes with the listener
    } else {
        alSourcePlay(voice.source);
    }
    return id;
}

// An unknown id is ignored. A running source takes on the new gain, pitch, looping and position,
// but a changed clip or start time does not reach it.
void OpenAlOutput::Update(VoiceId id, const VoiceSettings& settings) {
    auto found = _voices.find(id);
    if (found == _voices.end()) {
        return;
    }
    found->second.settings = settings;
    if (found->second.source) {
        Apply(found->second);
    }
}

void OpenAlOutput::SetPaused(VoiceId id, bool paused) {
    auto found = _voices.find(id);
    if (found == _voices.end()) {
        return;
    }
    found->second.paused = paused;
    if (found->second.source) {
        PlayOrPause(found->second);
    }
}

void OpenAlOutput::Stop(VoiceId id) {
    auto found = _voices.find(id);
    if (found == _voices.end()) {
        return;
    }
    if (unsigned source = found->second.source) {
        alSourceStop(source);
        // Detached so that the buffer can be deleted while the source waits in the free list.
        alSourcei(source, AL_BUFFER, 0);
        _freeSources.push_back(source);
    }
    // Erased before the sweep, so the voice's own hold on its clip is gone by then.
    _voices.erase(found);
    if (++_stopsSinceCleanup >= kStopsBetweenCleanups) {
        _stopsSinceCleanup = 0;
        ReleaseUnusedBuffers();
    }
}

void OpenAlOutput::SetListener(const ListenerState& listener) {
    // Compared before the new state is stored; the loop below needs it stored, because Apply and
    // PlayOrPause read _listener.
    bool pauseChanged = listener.paused != _listener.paused;
    _listener = listener;
    if (!_context) {
        return;
    }
    alListenerf(AL_GAIN, listener.paused ? 0.0f : Clamp01(listener.volume));
    for (const auto& [id, voice] : _voices) {
        if (!voice.source) {
            continue;
        }
        if (voice.settings.spatialBlend > 0) {
            Apply(voice);  // the listener moved: new direction and distance
        }
        if (pauseChanged) {
            PlayOrPause(voice);
        }
    }
}

void OpenAlOutput::ReleaseUnusedBuffers() {
    for (auto it = _buffers.begin(); it != _buffers.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            // erase returns the next entry, so the iterator advances by hand only when nothing was
            // removed.
            it = _buffers.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::openal
