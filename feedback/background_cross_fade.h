#pragma once
// One change of background music on its source: the volume falls linearly to silence, then
// the new music starts and the volume rises linearly to its own. Each step lasts the same
// time, counted in game time by whoever advances it.

#include <functional>

#include "platform/audio/audio_source.h"
#include "platform/object.h"

namespace Core {

class BackgroundCrossFade {
  public:
    // `startSecondStep` runs once, when the volume has reached 0: it sets and plays the clip.
    BackgroundCrossFade(engine::Ref<engine::AudioSource> source, float targetVolume,
                        float stepSeconds, std::function<void()> startSecondStep);

    // Moves on by `seconds` (the first call starts the fall from the volume of that moment);
    // false once both steps are done or the source is gone.
    bool Advance(float seconds);

  private:
    engine::Ref<engine::AudioSource> _source;
    float _target;
    float _step;
    std::function<void()> _startSecondStep;
    float _elapsed = 0;
    float _fallFrom = 0;
    bool _begun = false;
    bool _rising = false;
};

}  // namespace Core
