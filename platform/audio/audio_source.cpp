/*
 * Keeps a source's playing sounds as voices that carry their own clock, apart from the output that
 * makes them heard. Starting a voice asks the AudioSystem for an output id and may get 0; the
 * voice then still runs its time and ends normally. The system calls Advance and PushVoices each
 * tick, and OnVoiceLost when it hands a voice's place to another. Setters push changed settings to
 * the sounding voices at once.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace engine {

AudioSystem& AudioSource::system() const {
    return engine().Subsystem<AudioSystem>();
}

void AudioSource::set_clip(std::shared_ptr<const AudioClip> clip) {
    if (clip == _clip) {
        return;
    }
    _clip = std::move(clip);
    // The old main voice ends but the new clip does not start by itself; Play has to follow.
    if (_main) {
        EndVoice(*_main);
        _main.reset();
    }
}

void AudioSource::set_volume(float volume) {
    _volume = Clamp01(volume);
    PushVoices();
}

void AudioSource::set_pitch(float pitch) {
    _pitch = std::clamp(pitch, 0.0f, 3.0f);
    PushVoices();
}

void AudioSource::set_priority(int priority) {
    _priority = std::clamp(priority, 0, 256);
    PushVoices();
}

void AudioSource::set_loop(bool loop) {
    _loop = loop;
    PushVoices();
}

void AudioSource::set_mute(bool mute) {
    _mute = mute;
    PushVoices();
}

bool AudioSource::CanPlay(const char* what) const {
    if (!isActiveAndEnabled()) {
        log::Warning("AUDIO: [" + gameObject()->name() + "] " + what +
                     " on a disabled audio source");
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) {
        return;
    }
    // Resuming goes through UnPause, so paused one-shots resume with the main clip.
    if (_main && _main->paused) {
        UnPause();
        return;
    }
    if (!_clip) {
        return;
    }
    if (_main) {
        EndVoice(*_main);
    }
    _main = Voice{_clip, 0, 1, false, false, 0};
    StartVoice(*_main);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) {
        log::Warning("AUDIO: [" + gameObject()->name() + "] PlayOneShot was given no clip");
        return;
    }
    if (!CanPlay("PlayOneShot")) {
        return;
    }
    _oneShots.push_back(Voice{std::move(clip), 0, std::max(volumeScale, 0.0f), true, false, 0});
    // Acquire may take the place of another voice of this same source. That only zeroes its id
    // through OnVoiceLost and leaves the vector alone, so this reference stays valid.
    StartVoice(_oneShots.back());
}

void AudioSource::Stop() {
    if (_main) {
        EndVoice(*_main);
        _main.reset();
    }
    for (Voice& voice : _oneShots) {
        EndVoice(voice);
    }
    _oneShots.clear();
}

void AudioSource::Pause() {
    SetPaused(true);
}

void AudioSource::UnPause() {
    SetPaused(false);
}

void AudioSource::SetPaused(bool paused) {
    auto apply = [&](Voice& voice) {
        // The flag is set even without an output, since Advance reads it to hold the voice's time.
        voice.paused = paused;
        if (voice.output) {
            system().output().SetPaused(voice.output, paused);
        }
    };
    if (_main) {
        apply(*_main);
    }
    for (Voice& voice : _oneShots) {
        apply(voice);
    }
}

VoiceSettings AudioSource::SettingsOf(const Voice& voice) const {
    VoiceSettings s;
    s.clip = voice.clip;
    s.volume = _volume * voice.volumeScale;
    s.pitch = _pitch;
    // One-shots ignore the source's loop setting, matching the false passed for them in Advance.
    s.loop = !voice.oneShot && _loop;
    s.mute = _mute;
    s.priority = _priority;
    s.spatialBlend = Clamp01(spatialBlend);
    s.minDistance = minDistance;
    s.maxDistance = maxDistance;
    s.rolloff = rolloffMode;
    s.dopplerLevel = dopplerLevel;
    s.position = transform()->position();
    s.sourceId = GetInstanceID();
    s.oneShot = voice.oneShot;
    s.startTime = voice.time;
    return s;
}

void AudioSource::StartVoice(Voice& voice) {
    voice.output = system().Acquire(SettingsOf(voice), *this);
}

void AudioSource::EndVoice(Voice& voice) {
    system().Release(voice.output);
    voice.output = 0;
}

// The system has already stopped this output, so only the id is cleared; the voice keeps its time
// and is not restarted later.
void AudioSource::OnVoiceLost(VoiceId lost) {
    if (_main && _main->output == lost) {
        _main->output = 0;
    }
    for (Voice& voice : _oneShots) {
        if (voice.output == lost) {
            voice.output = 0;
        }
    }
}

void AudioSource::Advance(float realSeconds) {
    // Returns whether the voice lives on. At pitch 0 time stands still, so a voice short of its
    // end never finishes.
    auto run = [&](Voice& voice, bool loops) {
        if (voice.paused) {
            return true;
        }
        voice.time += realSeconds * _pitch;
        float length = voice.clip->length();
        if (voice.time < length) {
            return true;
        }
        // A loop keeps its overshoot: a 2 second clip reaching 4.5 goes on from 0.5. A clip of
        // zero length ends even when looping, as fmod by zero gives no usable time.
        if (loops && length > 0) {
            voice.time = std::fmod(voice.time, length);
            return true;
        }
        EndVoice(voice);
        return false;
    };
    if (_main && !run(*_main, _loop)) {
        _main.reset();
    }
    std::erase_if(_oneShots, [&](Voice& voice) { return !run(voice, false); });
}

void AudioSource::PushVoices() {
    if (!_main && _oneShots.empty()) {
        return;
    }
    AudioOutput& output = system().output();
    auto push = [&](const Voice& voice) {
        if (voice.output) {
            output.Update(voice.output, SettingsOf(voice));
        }
    };
    if (_main) {
        push(*_main);
    }
    for (const Voice& voice : _oneShots) {
        push(voice);
    }
}

void AudioSource::OnEnable() {
    system().Register(*this);
    if (playOnAwake && _clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
    system().Unregister(*this);
}

}  // namespace engine
