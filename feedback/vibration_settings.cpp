/*
 * Fills the haptic settings from asset fields named exactly like the struct's members, storing
 * each number as it is read.
 */
#include "feedback/vibration_settings.h"

namespace feedback {

void ReadAsset(const engine::AssetReader& reader, VibrationSettings& out) {
    out.continuousAmplitude = reader.Float("continuousAmplitude");
    out.continuousFrequency = reader.Float("continuousFrequency");
    out.continuousDurationSeconds = reader.Float("continuousDurationSeconds");
    out.defaultThrottleSeconds = reader.Float("defaultThrottleSeconds");
}

}  // namespace feedback
