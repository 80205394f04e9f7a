#include "feedback/audio_data.h"

#include <algorithm>
#include <string>

#include "platform/audio/synth/synth_clip_library.h"
#include "platform/engine.h"

namespace Core {

namespace {

SoundAudioClip ReadEntry(const engine::AssetReader& reader,
                         const engine::SynthClipLibrary& library) {
    SoundAudioClip entry;
    std::string name = reader.String("sound");
    std::optional<Sound> sound = SoundFromName(name);
    if (!sound) {
        reader.Fail("sound", "'" + name + "' is not a Sound");
    }
    entry.sound = *sound;
    for (const engine::AssetReader& clipName : reader.Array("clips")) {
        std::shared_ptr<const engine::AudioClip> clip = library.Find(clipName.AsString());
        if (!clip) {
            reader.Fail("clips", "no clip is described as '" + clipName.AsString() + "'");
        }
        entry.clips.push_back(std::move(clip));
    }
    entry.volume = reader.Float("volume");
    if (entry.volume < 0 || entry.volume > 1) {
        reader.Fail("volume", "is from 0 to 1");
    }
    return entry;
}

CueAudioClips ReadCue(const engine::AssetReader& reader, const engine::SynthClipLibrary& library) {
    CueAudioClips entry;
    std::string name = reader.String("cue");
    std::optional<Cue> cue = CueFromName(name);
    if (!cue) {
        reader.Fail("cue", "'" + name + "' is not a cue (Cut, Purchase, Merge)");
    }
    entry.cue = *cue;
    for (const engine::AssetReader& clipName : reader.Array("clips")) {
        std::shared_ptr<const engine::AudioClip> clip = library.Find(clipName.AsString());
        if (!clip) {
            reader.Fail("clips", "no clip is described as '" + clipName.AsString() + "'");
        }
        entry.clips.push_back(std::move(clip));
    }
    entry.volume = reader.Float("volume");
    if (entry.volume < 0 || entry.volume > 1) {
        reader.Fail("volume", "is from 0 to 1");
    }
    entry.minInterval = reader.Float("minInterval");
    if (entry.minInterval < 0) {
        reader.Fail("minInterval", "must not be negative");
    }
    return entry;
}

}  // namespace

void ReadAsset(const engine::AssetReader& reader, VN_Audio_AudioData& out) {
    // The clips are made when their library is first loaded and shared from then on.
    const auto& library = engine::Engine::Current().resources().Load<engine::SynthClipLibrary>(
        reader.String("clipLibrary"));
    out.backgroundStartVolume = reader.Float("backgroundStartVolume");
    out.crossFadeStepSeconds = reader.Float("crossFadeStepSeconds");
    out.positionalMaxDistance = reader.Float("positionalMaxDistance");
    if (out.backgroundStartVolume < 0 || out.backgroundStartVolume > 1) {
        reader.Fail("backgroundStartVolume", "is from 0 to 1");
    }
    if (out.crossFadeStepSeconds < 0) {
        reader.Fail("crossFadeStepSeconds", "must not be negative");
    }
    if (out.positionalMaxDistance <= 0) {
        reader.Fail("positionalMaxDistance", "must be above 0");
    }
    out.soundAudioClips.clear();
    for (const engine::AssetReader& item : reader.Array("soundAudioClips")) {
        SoundAudioClip entry = ReadEntry(item, library);
        bool listed = std::any_of(out.soundAudioClips.begin(), out.soundAudioClips.end(),
                                  [&](const SoundAudioClip& e) { return e.sound == entry.sound; });
        if (listed) {
            item.Fail("sound", SoundName(entry.sound) + " is already in the table");
        }
        out.soundAudioClips.push_back(std::move(entry));
    }
    out.cueAudioClips.clear();
    if (reader.Has("cues")) {
        for (const engine::AssetReader& item : reader.Array("cues")) {
            CueAudioClips entry = ReadCue(item, library);
            bool listed = std::any_of(out.cueAudioClips.begin(), out.cueAudioClips.end(),
                                      [&](const CueAudioClips& e) { return e.cue == entry.cue; });
            if (listed) {
                item.Fail("cue", CueName(entry.cue) + " is already in the table");
            }
            out.cueAudioClips.push_back(std::move(entry));
        }
    }
}

}  // namespace Core
