#pragma once
// Our sound maker: turns a patch into mono float samples (-1..1) at a sample rate, the same
// samples on every run, so the game ships descriptions instead of recordings.

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth/synth_patch.h"

namespace engine {

// The patch's samples: its duration at `sampleRate`, the voices mixed and scaled to its peak.
std::vector<float> RenderPatch(const SynthPatch& patch, int sampleRate);

// A mono clip of the rendered samples, named after the patch.
std::shared_ptr<AudioClip> SynthesizeClip(const SynthPatch& patch, int sampleRate);

}  // namespace engine
