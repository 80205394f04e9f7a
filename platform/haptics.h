#pragma once
// The device's haptics: named presets, a short emphasis, a constant haptic, stop, and a
// global on/off switch. While the switch is off every play request does nothing.
// Backends provide it as the service `engine.services().extra.Find<Haptics>()`; HapticsOf
// falls back to a device without a haptic motor, which accepts every request and plays none.

#include <string_view>

namespace engine {

class Engine;

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

std::string_view HapticPresetName(HapticPreset preset);

class Haptics {
  public:
    virtual ~Haptics() = default;

    // Fire and forget. Amplitude and frequency are clamped to 0..1, a negative duration to 0.
    void PlayPreset(HapticPreset preset);
    void PlayEmphasis(float amplitude, float frequency);
    void PlayConstant(float amplitude, float frequency, float durationSeconds);
    // Stops whatever is playing; works whether the switch is on or off.
    void Stop();

    // Switching off also stops what is playing, so a long constant haptic does not outlive
    // the player's choice. On by default.
    void SetHapticsActive(bool active);
    bool hapticsActive() const { return _active; }

  protected:
    // Called only while the switch is on, with values already clamped.
    virtual void OnPreset(HapticPreset preset) = 0;
    virtual void OnEmphasis(float amplitude, float frequency) = 0;
    virtual void OnConstant(float amplitude, float frequency, float durationSeconds) = 0;
    virtual void OnStop() = 0;

  private:
    bool _active = true;
};

// A device without a haptic motor (desktops): requests are accepted and nothing is felt.
class MotorlessHaptics final : public Haptics {
  protected:
    void OnPreset(HapticPreset) override {}
    void OnEmphasis(float, float) override {}
    void OnConstant(float, float, float) override {}
    void OnStop() override {}
};

// The engine's haptics: the backend's service, else a MotorlessHaptics installed on first use.
Haptics& HapticsOf(Engine& engine);

}  // namespace engine
