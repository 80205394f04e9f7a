#pragma once
// The feel of the game's haptics, from the data asset "Vibration".

#include "platform/resources.h"

namespace feedback {

struct VibrationSettings {
    // The constant haptic: amplitude and frequency (0..1) and how long it lasts.
    float continuousAmplitude = 0;
    float continuousFrequency = 0;
    float continuousDurationSeconds = 0;
    // Spacing of throttled requests until the first request sets its own.
    float defaultThrottleSeconds = 0;
};

void ReadAsset(const engine::AssetReader& reader, VibrationSettings& out);

}  // namespace feedback
