/*
 * Works out a two-step fade from the total time passed. Advance must be called repeatedly until it
 * returns false; the first call notes the starting volume, and the call that reaches the end of
 * the fall also starts the rise.
 */
#include "feedback/background_cross_fade.h"

#include <algorithm>

namespace Core {

BackgroundCrossFade::BackgroundCrossFade(engine::Ref<engine::AudioSource> source,
                                         float targetVolume, float stepSeconds,
                                         std::function<void()> startSecondStep)
    : _source(std::move(source)),
      _target(targetVolume),
      _step(std::max(stepSeconds, 0.0f)),
      _startSecondStep(std::move(startSecondStep)) {}

bool BackgroundCrossFade::Advance(float seconds) {
    engine::AudioSource* source = _source.get();
    if (!source) {
        return false;
    }
    if (!_begun) {
        _begun = true;
        _fallFrom = source->volume();
    }
    // A negative time counts as 0, so the fade never runs backwards.
    _elapsed += std::max(seconds, 0.0f);
    if (!_rising && _elapsed < _step) {
        // Falling from 0.8 with a step of 2, 0.5 seconds in gives 0.8 * 0.75 = 0.6. A step of 0
        // never gets here, so the division holds.
        source->set_volume(_fallFrom * (1.0f - _elapsed / _step));
        return true;
    }
    if (!_rising) {
        _rising = true;
        if (_startSecondStep) {
            _startSecondStep();
        }
    }
    // Time beyond the fall counts towards the rise: with a step of 2 and 2.5 seconds passed, x is
    // 0.25. A step of 0 goes straight to the target.
    float x = _step > 0 ? std::min((_elapsed - _step) / _step, 1.0f) : 1.0f;
    source->set_volume(_target * x);
    return x < 1.0f;
}

}  // namespace Core
