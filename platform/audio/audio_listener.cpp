/*
 * Forwards the global volume and pause to the current engine's AudioSystem, which holds the
 * values, and enters each listener there while it is enabled. The static calls therefore need a
 * current engine, while the enable hooks use the component's own.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_system.h"
#include "platform/engine.h"

namespace engine {

float AudioListener::volume() {
    return Engine::Current().Subsystem<AudioSystem>().listenerVolume;
}

void AudioListener::set_volume(float volume) {
    Engine::Current().Subsystem<AudioSystem>().listenerVolume = Clamp01(volume);
}

bool AudioListener::pause() {
    return Engine::Current().Subsystem<AudioSystem>().listenerPaused;
}

void AudioListener::set_pause(bool paused) {
    Engine::Current().Subsystem<AudioSystem>().listenerPaused = paused;
}

void AudioListener::OnEnable() {
    engine().Subsystem<AudioSystem>().AddListener(*this);
}

void AudioListener::OnDisable() {
    engine().Subsystem<AudioSystem>().RemoveListener(*this);
}

}  // namespace engine
