#include "platform/backends/web/web_haptics.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

namespace engine::web {

namespace {

// navigator.vibrate exists only where the browser offers it; 0 stops a running pattern. (The
// macro spaces out operators such as strict equality, so the check stays a plain truth test.)
EM_JS(void, morvane_vibrate, (int milliseconds), {
    try {
        if (navigator.vibrate)
            navigator.vibrate(milliseconds);
    } catch (e) {
    }
});

}  // namespace

int VibrationMillisecondsOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection:
        case HapticPreset::LightImpact:
        case HapticPreset::SoftImpact:
            return 10;
        case HapticPreset::MediumImpact:
        case HapticPreset::RigidImpact:
            return 18;
        case HapticPreset::HeavyImpact:
            return 30;
        case HapticPreset::Success:
            return 25;
        case HapticPreset::Warning:
            return 35;
        case HapticPreset::Failure:
            return 50;
    }
    return 10;
}

void WebHaptics::OnPreset(HapticPreset preset) {
    morvane_vibrate(VibrationMillisecondsOf(preset));
}

void WebHaptics::OnEmphasis(float amplitude, float) {
    morvane_vibrate(8 + static_cast<int>(std::lround(amplitude * 25)));
}

void WebHaptics::OnConstant(float amplitude, float, float durationSeconds) {
    if (amplitude > 0) {
        morvane_vibrate(std::max(1, static_cast<int>(std::lround(durationSeconds * 1000))));
    }
}

void WebHaptics::OnStop() {
    morvane_vibrate(0);
}

}  // namespace engine::web
