/*
 * Turns a distance into a gain, which SpatialGain then mixes with a flat gain of 1.
 */
#include "platform/audio/audio_attenuation.h"

#include <algorithm>

namespace engine {

float DistanceGain(float distance, float minDistance, float maxDistance, AudioRolloffMode mode) {
    // The floor keeps the division below from having a zero numerator and divisor.
    minDistance = std::max(minDistance, 1e-4f);
    maxDistance = std::max(maxDistance, minDistance);
    if (distance <= minDistance) {
        return 1;
    }
    if (mode == AudioRolloffMode::Linear) {
        if (maxDistance <= minDistance) {
            return 0;
        }
        return Clamp01(1 - (distance - minDistance) / (maxDistance - minDistance));
    }
    // Capping the distance holds the gain: with 1 and 500 it stays at 0.002 from 500 onwards.
    return minDistance / std::min(distance, maxDistance);
}

float SpatialGain(float spatialBlend, float distance, float minDistance, float maxDistance,
                  AudioRolloffMode mode) {
    return Lerp(1.0f, DistanceGain(distance, minDistance, maxDistance, mode),
                Clamp01(spatialBlend));
}

}  // namespace engine
