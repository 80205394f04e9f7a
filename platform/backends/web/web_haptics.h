#pragma once
// Haptics on phones through the browser's vibration call: each request becomes a short buzz
// of a length that matches its strength. Browsers without the call (desktops, some phones)
// ignore it, so the game plays on without feeling anything.

#include "platform/haptics.h"

namespace engine::web {

class WebHaptics final : public Haptics {
  protected:
    void OnPreset(HapticPreset preset) override;
    void OnEmphasis(float amplitude, float frequency) override;
    void OnConstant(float amplitude, float frequency, float durationSeconds) override;
    void OnStop() override;
};

// The buzz of a preset, in milliseconds; phones feel less than about 8 ms as nothing.
int VibrationMillisecondsOf(HapticPreset preset);

}  // namespace engine::web
