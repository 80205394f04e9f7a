#pragma once
// The cutting table's own sounds, beside the shared Sound ids: a piece cut off, an upgrade
// bought, bars merging. Each cue has its clips (pitch variants, one picked per play), a
// volume within the effects channel and a shortest gap between two plays, so a stream of
// cuts stays a patter instead of a roar.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace Core {

enum class Cue : int { Cut = 0, Purchase = 1, Merge = 2 };

std::string CueName(Cue cue);
std::optional<Cue> CueFromName(std::string_view name);

struct CueAudioClips {
    Cue cue = Cue::Cut;
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    float volume = 1;       // 0..1, scales the effects channel's volume for this cue
    float minInterval = 0;  // real seconds; a play sooner after the last one is dropped
};

}  // namespace Core
