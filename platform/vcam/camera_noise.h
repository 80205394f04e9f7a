#pragma once
// Hand-held shake for the virtual camera on the same object: smooth, seeded wobble scaled by
// amplitudeGain (0 holds the camera perfectly still); the same seed shakes the same way.

#include <array>
#include <cstdint>

#include "platform/component.h"
#include "platform/vcam/camera_state.h"

namespace engine {

struct NoiseProfile {
    Vec3 positionAmplitude{0, 0, 0};           // world units along the camera's own axes
    Vec3 rotationAmplitude{1.5f, 1.5f, 0.5f};  // degrees of pitch, yaw and roll
    float frequency = 1.5f;                    // Hz of the main wobble
};

class CameraNoise final : public Component {
  public:
    float amplitudeGain = 1;
    float frequencyGain = 1;
    NoiseProfile profile;
    // Replaces the seed drawn from the engine's generator when the component woke.
    void Seed(std::uint32_t seed);

    // The shake as of now, before the gain: each channel within -1..1 of its amplitude.
    Vec3 PositionOffset() const;
    Vec3 RotationOffset() const;  // degrees
    // Adds the shake to a framing.
    void Apply(CameraState& state) const;
    // Seconds of shake played (game time, times the frequency gain).
    float noiseTime() const { return _time; }

    void Awake() override;
    void Update() override;

  private:
    static constexpr int kChannels = 6;
    static constexpr int kOctaves = 3;
    float Signal(int channel) const;

    float _time = 0;
    std::array<std::array<float, kOctaves>, kChannels> _phase{};
    std::array<std::array<float, kOctaves>, kChannels> _rate{};
};

}  // namespace engine
