#include "platform/audio/synth/envelope.h"

#include <cmath>

namespace engine {

namespace {

// 1 at the start of a falling segment, 0 at its end.
float Fall(float x, float curve) {
    float u = 1.0f - x;
    return curve == 1.0f ? u : std::pow(u, curve);
}

}  // namespace

float Envelope::LevelAt(float t) const {
    if (t < 0) {
        return 0;
    }
    if (t < attack) {
        return t / attack;
    }
    t -= attack;
    if (t < decay) {
        return sustain + (1.0f - sustain) * Fall(t / decay, curve);
    }
    t -= decay;
    if (t < hold) {
        return sustain;
    }
    t -= hold;
    if (t < release) {
        return sustain * Fall(t / release, curve);
    }
    return 0;
}

}  // namespace engine
