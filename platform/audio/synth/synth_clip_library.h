#pragma once
// Named clips that the synthesiser makes from a data asset of clip descriptions when the
// asset is loaded (once per run, as any asset):
//   {"sampleRate": 22050, "clips": [{"name": "Click", "voices": [...]}, ...]}

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth/synth_patch.h"
#include "platform/resources.h"

namespace engine {

// The descriptions alone, read and checked but not rendered.
struct SynthPatchBook {
    int sampleRate = 22050;
    std::vector<SynthPatch> patches;
};

class SynthClipLibrary {
  public:
    // Renders every patch of the book.
    explicit SynthClipLibrary(const SynthPatchBook& book = {});

    int sampleRate() const { return _sampleRate; }
    // The clip of that name, or nullptr.
    std::shared_ptr<const AudioClip> Find(std::string_view name) const;
    // In the order of the descriptions.
    const std::vector<std::shared_ptr<const AudioClip>>& clips() const { return _clips; }

  private:
    int _sampleRate;
    std::vector<std::shared_ptr<const AudioClip>> _clips;
};

// Sample rates from 8000 to 48000 Hz; clip names must be unique.
void ReadAsset(const AssetReader& reader, SynthPatchBook& out);
void ReadAsset(const AssetReader& reader, SynthClipLibrary& out);

}  // namespace engine
