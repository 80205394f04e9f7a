#pragma once
// A running game on a temporary save folder with an audio manager, and what its silent
// sound device has heard. Table() builds a small sound table of silent clips for tests
// that set their own volumes and variants.

#include <memory>
#include <string>
#include <vector>

#include "feedback/audio_manager.h"
#include "platform/audio/audio_system.h"
#include "support/game_fixture.h"

namespace audio_test {

using Core::Sound;
using Core::VN_Audio_Manager;

// Steps of 1/16 s keep the clock's sums exact.
constexpr float kStep = 1.0f / 16.0f;

class AudioFixture : public test_support::GameFixture {
  protected:
    engine::RecordingAudioOutput& out() {
        return *game->Subsystem<engine::AudioSystem>().recording();
    }
    void Seconds(float seconds) { game->RunFrames(static_cast<int>(seconds / kStep), kStep); }

    // A manager with the game's own sound table.
    VN_Audio_Manager* GameManager() { return VN_Audio_Manager::Instance(); }

    // A manager with `table` (nullptr: none at all), assigned before it wakes.
    VN_Audio_Manager* ManagerWith(const Core::VN_Audio_AudioData* table) {
        engine::GameObject* object = game->CreateObject("AudioManager");
        object->SetActive(false);
        auto* manager = object->AddComponent<VN_Audio_Manager>();
        manager->audioDatas = table;
        manager->audioDataResource.clear();
        object->SetActive(true);
        return manager;
    }

    // Silent clips named "<sound>0", "<sound>1", ... of `seconds` each.
    static Core::SoundAudioClip Entry(Sound sound, float volume, int variants = 1,
                                      float seconds = 0.5f) {
        Core::SoundAudioClip entry{sound, {}, volume};
        for (int i = 0; i < variants; ++i) {
            entry.clips.push_back(std::make_shared<engine::AudioClip>(
                Core::SoundName(sound) + std::to_string(i), seconds));
        }
        return entry;
    }

    // Voices of the source started so far, oldest first.
    std::vector<engine::PlayedSound> PlayedBy(const engine::AudioSource* source) {
        std::vector<engine::PlayedSound> found;
        for (const engine::PlayedSound& played : out().played()) {
            if (source && played.sourceId == source->GetInstanceID()) {
                found.push_back(played);
            }
        }
        return found;
    }
    // Voices of the source sounding now (started, not stopped, not paused).
    int SoundingOn(const engine::AudioSource* source) {
        int count = 0;
        for (const engine::PlayedSound& played : PlayedBy(source)) {
            count += out().IsSounding(played.voice);
        }
        return count;
    }
};

}  // namespace audio_test
