#pragma once
// Haptics of the headless backend: nothing is felt, and everything that reached the device is
// kept in order so tests and simulations can read it. A constant haptic counts as playing
// until its duration has passed on the engine's real-time clock or something stopped it.

#include <vector>

#include "platform/haptics.h"

namespace engine::headless {

class HeadlessHaptics final : public Haptics {
  public:
    struct Played {
        enum class Kind { Preset, Emphasis, Constant, Stop };
        Kind kind = Kind::Stop;
        HapticPreset preset = HapticPreset::Selection;  // Preset only
        float amplitude = 0;
        float frequency = 0;
        float durationSeconds = 0;  // Constant only
        float atRealSeconds = 0;    // the engine's unscaled time when it reached the device
    };

    const std::vector<Played>& played() const { return _played; }
    // Only the presets, in order.
    std::vector<HapticPreset> presets() const;
    void Clear() { _played.clear(); }
    bool IsPlayingConstant() const;

  protected:
    void OnPreset(HapticPreset preset) override;
    void OnEmphasis(float amplitude, float frequency) override;
    void OnConstant(float amplitude, float frequency, float durationSeconds) override;
    void OnStop() override;

  private:
    Played& Record(Played::Kind kind);

    std::vector<Played> _played;
};

}  // namespace engine::headless
