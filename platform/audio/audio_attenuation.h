#pragma once
// How loud a 3D sound is at a distance from the listener; the backends that place sounds
// themselves are set up to match.

#include "platform/math.h"

namespace engine {

enum class AudioRolloffMode {
    Logarithmic,  // full up to the minimum distance, then min / distance, held past the maximum
    Linear,       // full up to the minimum distance, falling straight to silence at the maximum
};

float DistanceGain(float distance, float minDistance, float maxDistance, AudioRolloffMode mode);
// Blends between the flat gain 1 (spatialBlend 0) and the distance gain (spatialBlend 1).
float SpatialGain(float spatialBlend, float distance, float minDistance, float maxDistance,
                  AudioRolloffMode mode);

}  // namespace engine
