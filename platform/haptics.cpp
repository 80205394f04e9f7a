/*
 * Puts the on/off switch and the range limits in front of the backend's overrides, so that play
 * requests reach them only while the switch is on. HapticsOf finds the engine's service or
 * installs a silent one.
 */
#include "platform/haptics.h"

#include <algorithm>
#include <memory>

#include "platform/engine.h"

namespace engine {

namespace {
float Unit(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
}  // namespace

std::string_view HapticPresetName(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection:
            return "Selection";
        case HapticPreset::Success:
            return "Success";
        case HapticPreset::Warning:
            return "Warning";
        case HapticPreset::Failure:
            return "Failure";
        case HapticPreset::LightImpact:
            return "LightImpact";
        case HapticPreset::MediumImpact:
            return "MediumImpact";
        case HapticPreset::HeavyImpact:
            return "HeavyImpact";
        case HapticPreset::RigidImpact:
            return "RigidImpact";
        case HapticPreset::SoftImpact:
            return "SoftImpact";
    }
    // Reached only by a value outside the enumeration, such as one cast from a number.
    return "Unknown";
}

void Haptics::PlayPreset(HapticPreset preset) {
    if (_active) {
        OnPreset(preset);
    }
}

void Haptics::PlayEmphasis(float amplitude, float frequency) {
    if (_active) {
        OnEmphasis(Unit(amplitude), Unit(frequency));
    }
}

void Haptics::PlayConstant(float amplitude, float frequency, float durationSeconds) {
    if (_active) {
        OnConstant(Unit(amplitude), Unit(frequency), std::max(durationSeconds, 0.0f));
    }
}

void Haptics::Stop() {
    OnStop();
}

void Haptics::SetHapticsActive(bool active) {
    // Only a change from on to off stops playback, so switching off twice calls OnStop once.
    if (_active && !active) {
        OnStop();
    }
    _active = active;
}

Haptics& HapticsOf(Engine& engine) {
    TypeKeyedSet& services = engine.services().extra;
    if (Haptics* provided = services.Find<Haptics>()) {
        return *provided;
    }
    // Stored in the set so that later calls find it. A backend has to put its own service in
    // before the first call, or callers get this one.
    return services.Put<Haptics>(std::make_unique<MotorlessHaptics>());
}

}  // namespace engine
