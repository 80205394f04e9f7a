#pragma once
// The authored sound table: for each Sound one or more clips (one is picked at random per
// play) and the volume it plays at, with the settings of the manager's channels. Read from
// the data asset "Audio/AudioData", whose clips are named in the synthesised clip library
// it points to ("Audio/Clips").

#include <memory>
#include <vector>

#include "feedback/cue.h"
#include "feedback/sound.h"
#include "platform/audio/audio_clip.h"
#include "platform/resources.h"

namespace Core {

struct SoundAudioClip {
    Sound sound = Sound::None;
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    float volume = 1;  // 0..1, what the source is set to for this sound
};

class VN_Audio_AudioData {
  public:
    static constexpr const char* kResourceName = "Audio/AudioData";

    // Each Sound at most once.
    std::vector<SoundAudioClip> soundAudioClips;
    // The table's own cues ("cues", optional), each at most once.
    std::vector<CueAudioClips> cueAudioClips;
    // The background channel's volume before its first cross-fade.
    float backgroundStartVolume = 0.05f;
    // Each half of a background change: down to silence, then up to the new volume.
    float crossFadeStepSeconds = 1;
    // Where a positional sound has faded out (linear roll-off).
    float positionalMaxDistance = 100;
};

// Fails (naming the file and key) on an unknown sound or clip name, a sound listed twice and
// a volume outside 0..1.
void ReadAsset(const engine::AssetReader& reader, VN_Audio_AudioData& out);

}  // namespace Core
