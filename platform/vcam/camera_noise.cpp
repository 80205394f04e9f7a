/*
 * Sums three sine octaves per channel into a shake, with channels 0 to 2 moving the position and 3
 * to 5 the rotation. Seed fixes the random phases and rates, Update advances the one time value
 * that the channels share, and Apply reads all of it to offset a camera state without changing the
 * noise itself.
 */
#include "platform/vcam/camera_noise.h"

#include <cmath>

#include "platform/engine.h"

namespace engine {

namespace {
// Octave weights sum to 1, so a channel never leaves its amplitude.
constexpr float kWeight[3] = {0.6f, 0.3f, 0.1f};
// Ratios that are not whole numbers keep the sum from repeating with every main cycle.
constexpr float kOctaveRate[3] = {1.0f, 2.13f, 4.37f};
}  // namespace

void CameraNoise::Awake() {
    Seed(engine().random().NextU32());
}

void CameraNoise::Seed(std::uint32_t seed) {
    RandomGenerator random(seed);
    for (int c = 0; c < kChannels; ++c) {
        for (int k = 0; k < kOctaves; ++k) {
            _phase[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] =
                random.Range(0.0f, 2 * kPi);
            // Slightly detuned per channel so the axes never move in step.
            _rate[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] =
                kOctaveRate[k] * random.Range(0.85f, 1.15f);
        }
    }
}

void CameraNoise::Update() {
    // The gain scales the step, not the total, so changing frequencyGain alters the speed without
    // making the wobble jump.
    _time += engine().clock().deltaTime * frequencyGain;
}

float CameraNoise::Signal(int channel) const {
    const auto& phase = _phase[static_cast<std::size_t>(channel)];
    const auto& rate = _rate[static_cast<std::size_t>(channel)];
    float sum = 0;
    for (std::size_t k = 0; k < kOctaves; ++k) {
        sum += kWeight[k] * std::sin(2 * kPi * profile.frequency * rate[k] * _time + phase[k]);
    }
    return sum;
}

Vec3 CameraNoise::PositionOffset() const {
    return Scale(profile.positionAmplitude, {Signal(0), Signal(1), Signal(2)});
}

Vec3 CameraNoise::RotationOffset() const {
    return Scale(profile.rotationAmplitude, {Signal(3), Signal(4), Signal(5)});
}

void CameraNoise::Apply(CameraState& state) const {
    if (amplitudeGain == 0) {
        return;
    }
    // Position comes before rotation because the offset is turned by the unshaken rotation, which
    // the next line overwrites.
    state.position += state.rotation * (PositionOffset() * amplitudeGain);
    state.rotation = (state.rotation * Quat::Euler(RotationOffset() * amplitudeGain)).Normalized();
}

}  // namespace engine
