/*
 * Shares a limited number of output voices among the audio sources and drives them from a frame
 * hook. Sources register while enabled and call Acquire and Release for their voices; _live
 * records who owns each output id. Tick works on a copy of the source list, advancing first and
 * pushing settings afterwards, so the output gets the state of the same frame.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine) : _engine(engine) {
    // Looked up only here, so a backend must put its output in place before this system is built.
    _output = engine.services().extra.Find<AudioOutput>();
    if (!_output) {
        _silent = std::make_unique<RecordingAudioOutput>();
        _output = _silent.get();
    }
    _hook =
        engine.AddFrameHook(FrameStage::Input, [this] { Tick(_engine.clock().unscaledDeltaTime); });
}

AudioSystem::~AudioSystem() {
    // The hook captures this and must not outlive it.
    _engine.RemoveFrameHook(_hook);
}

void AudioSystem::Register(AudioSource& source) {
    // Removing first keeps a source from being listed, and so advanced, twice.
    Unregister(source);
    _sources.emplace_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
    std::erase_if(_sources, [&](const Ref<AudioSource>& s) { return !s || s.get() == &source; });
}

void AudioSystem::AddListener(AudioListener& listener) {
    RemoveListener(listener);
    _listeners.emplace_back(&listener);
}

void AudioSystem::RemoveListener(AudioListener& listener) {
    std::erase_if(_listeners,
                  [&](const Ref<AudioListener>& l) { return !l || l.get() == &listener; });
}

VoiceId AudioSystem::Acquire(const VoiceSettings& settings, AudioSource& owner) {
    // The comparison below dereferences owners, so entries whose source is gone have to leave
    // first.
    std::erase_if(_live, [](const Live& l) { return !l.owner; });
    if (static_cast<int>(_live.size()) >= maxVoices) {
        // The largest element is the least important voice: among priorities 128, 200 and 200, the
        // older 200 is picked. A newcomer at 200 replaces it, one at 201 gets 0.
        auto worst = std::max_element(_live.begin(), _live.end(), [](const Live& a, const Live& b) {
            int pa = a.owner->priority(), pb = b.owner->priority();
            return pa != pb ? pa < pb : a.order > b.order;
        });
        if (worst == _live.end() || settings.priority > worst->owner->priority()) {
            return 0;
        }
        // Copied because the erase invalidates the iterator while the id and owner are still
        // needed.
        Live victim = *worst;
        _live.erase(worst);
        _output->Stop(victim.id);
        victim.owner->OnVoiceLost(victim.id);
    }
    VoiceId id = _output->Start(settings);
    _live.push_back({id, &owner, _nextOrder++});
    return id;
}

void AudioSystem::Release(VoiceId voice) {
    if (voice == 0) {
        return;
    }
    std::erase_if(_live, [voice](const Live& l) { return l.id == voice; });
    _output->Stop(voice);
}

ListenerState AudioSystem::Listener() const {
    ListenerState state;
    state.volume = listenerVolume;
    state.paused = listenerPaused;
    for (const Ref<AudioListener>& ref : _listeners) {
        if (AudioListener* listener = ref.get()) {
            state.position = listener->transform()->position();
            state.rotation = listener->transform()->rotation();
            break;
        }
    }
    return state;
}

void AudioSystem::Tick(float realSeconds) {
    std::vector<Ref<AudioSource>>& sources = _ticking;
    sources.assign(_sources.begin(), _sources.end());
    if (!listenerPaused) {
        for (const Ref<AudioSource>& source : sources) {
            if (AudioSource* s = source.get()) {
                s->Advance(realSeconds);
            }
        }
    }
    // Sent while paused too, since the listener state is what carries the pause to the output.
    _output->SetListener(Listener());
    for (const Ref<AudioSource>& source : sources) {
        // Checked again because a source may have gone while others advanced.
        if (AudioSource* s = source.get()) {
            s->PushVoices();
        }
    }
    sources.clear();  // no handles held between ticks
}

}  // namespace engine
