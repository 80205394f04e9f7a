/*
 * Reads a book of patches in full, then renders each one up front, so a later lookup by name only
 * hands out a shared clip. The order of the book is kept throughout, because a patch may build on
 * those before it.
 */
#include "platform/audio/synth/synth_clip_library.h"

#include <algorithm>

#include "platform/audio/synth/synthesizer.h"

namespace engine {

SynthClipLibrary::SynthClipLibrary(const SynthPatchBook& book) : _sampleRate(book.sampleRate) {
    _clips.reserve(book.patches.size());
    for (const SynthPatch& patch : book.patches) {
        _clips.push_back(SynthesizeClip(patch, _sampleRate));
    }
}

std::shared_ptr<const AudioClip> SynthClipLibrary::Find(std::string_view name) const {
    auto found = std::find_if(_clips.begin(), _clips.end(),
                              [&](const auto& clip) { return clip->name() == name; });
    return found == _clips.end() ? nullptr : *found;
}

void ReadAsset(const AssetReader& reader, SynthPatchBook& out) {
    out.sampleRate = reader.Int("sampleRate");
    if (out.sampleRate < 8000 || out.sampleRate > 48000) {
        reader.Fail("sampleRate", "must be from 8000 to 48000");
    }
    out.patches.clear();
    for (const AssetReader& item : reader.Array("clips")) {
        // Passing the list as read so far lets "basedOn" reach only earlier entries, which rules
        // out cycles.
        SynthPatch patch = ReadPatch(item, out.patches);
        bool taken = std::any_of(out.patches.begin(), out.patches.end(),
                                 [&](const SynthPatch& p) { return p.name == patch.name; });
        if (taken) {
            item.Fail("name", "another clip already has the name '" + patch.name + "'");
        }
        out.patches.push_back(std::move(patch));
    }
}

void ReadAsset(const AssetReader& reader, SynthClipLibrary& out) {
    // The book is read into a local first, so a bad description throws before anything is rendered
    // or `out` is replaced.
    SynthPatchBook book;
    ReadAsset(reader, book);
    out = SynthClipLibrary(book);
}

}  // namespace engine
