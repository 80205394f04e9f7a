/*
 * Reads the sound table from its asset and checks it on the way in. The clip library is loaded
 * first, because every row names its clips in it. Sound rows and cue rows then go through one
 * shared reader, which takes the row's own reading function and its key, and refuses a key that
 * comes twice. Players can therefore count on known sounds, clips that exist and volumes from 0 to
 * 1.
 */
#include "feedback/audio_data.h"

#include <algorithm>
#include <string>

#include "platform/audio/synth/synth_clip_library.h"
#include "platform/engine.h"

namespace Core {

namespace {

using Clips = std::vector<std::shared_ptr<const engine::AudioClip>>;

// A row's "clips", each named in the library, and the "volume" they play at: sounds and cues
// are played from the same kind of list.
void ReadClipsAndVolume(const engine::AssetReader& reader, const engine::SynthClipLibrary& library,
                        Clips& clips, float& volume) {
    // An empty list is accepted and leaves the row without clips, so whoever plays it must check
    // for that.
    for (const engine::AssetReader& clipName : reader.Array("clips")) {
        std::shared_ptr<const engine::AudioClip> clip = library.Find(clipName.AsString());
        if (!clip) {
            reader.Fail("clips", "no clip is described as '" + clipName.AsString() + "'");
        }
        // A clip named twice is kept twice and so weighs more in a uniform pick: with A, A, B the
        // pick is A two times in three.
        clips.push_back(std::move(clip));
    }
    volume = reader.Float("volume");
    // Both ends are allowed: 0 and 1 pass, 1.2 fails.
    if (volume < 0 || volume > 1) {
        reader.Fail("volume", "is from 0 to 1");
    }
}

SoundAudioClip ReadEntry(const engine::AssetReader& reader,
                         const engine::SynthClipLibrary& library) {
    SoundAudioClip entry;
    std::string name = reader.String("sound");
    std::optional<Sound> sound = SoundFromName(name);
    if (!sound) {
        reader.Fail("sound", "'" + name + "' is not a Sound");
    }
    entry.sound = *sound;
    ReadClipsAndVolume(reader, library, entry.clips, entry.volume);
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
    ReadClipsAndVolume(reader, library, entry.clips, entry.volume);
    // Unlike the sounds, a cue must state its shortest gap; 0 means that no play is dropped.
    entry.minInterval = reader.Float("minInterval");
    if (entry.minInterval < 0) {
        reader.Fail("minInterval", "must not be negative");
    }
    return entry;
}

// The table `out` read from `rows`, failing on a row whose `key` an earlier row has.
template <class Entry, class Key>
void ReadRowsOnce(const std::vector<engine::AssetReader>& rows,
                  const engine::SynthClipLibrary& library,
                  Entry (*readRow)(const engine::AssetReader&, const engine::SynthClipLibrary&),
                  const char* keyField, Key Entry::*key, std::string (*nameOf)(Key),
                  std::vector<Entry>& out) {
    // Reading into a table already filled replaces its rows instead of adding to them.
    out.clear();
    for (const engine::AssetReader& row : rows) {
        Entry entry = readRow(row, library);
        // Each new row is compared with the rows already accepted, through the key member the
        // caller names. With Cut, Merge, Cut the third row fails, and the error is reported on
        // that row.
        bool listed = std::any_of(out.begin(), out.end(),
                                  [&](const Entry& e) { return e.*key == entry.*key; });
        if (listed) {
            row.Fail(keyField, nameOf(entry.*key) + " is already in the table");
        }
        out.push_back(std::move(entry));
    }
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
    // A distance of 0 is refused, while the fade step above may be 0.
    if (out.positionalMaxDistance <= 0) {
        reader.Fail("positionalMaxDistance", "must be above 0");
    }
    ReadRowsOnce(reader.Array("soundAudioClips"), library, ReadEntry, "sound",
                 &SoundAudioClip::sound, SoundName, out.soundAudioClips);
    // The cues may be left out; the empty row list then still goes through the reader, which
    // clears `out.cueAudioClips`.
    ReadRowsOnce(reader.Has("cues") ? reader.Array("cues") : std::vector<engine::AssetReader>{},
                 library, ReadCue, "cue", &CueAudioClips::cue, CueName, out.cueAudioClips);
}

}  // namespace Core
