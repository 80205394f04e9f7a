#pragma once
// Haptics of the headless backend: nothing is felt; the latest requests that reached the device
// are kept in order (a bounded window, so a long simulation does not grow with every pulse) with
// a count of all of them, so tests and simulations can read them. A constant haptic counts as
// playing until its duration has passed on the engine's real-time clock or something stopped it.

#include <cstddef>
#include <deque>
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

    // Keeps the latest `window` requests (at least one).
    explicit HeadlessHaptics(std::size_t window = kDefaultWindow);

    static constexpr std::size_t kDefaultWindow = 4096;

    // The latest requests, oldest first.
    const std::deque<Played>& played() const { return _played; }
    // Every request since the start or the last Clear, also those the window let go.
    std::size_t playedCount() const { return _playedCount; }
    // Only the presets of the window, in order.
    std::vector<HapticPreset> presets() const;
    void Clear();
    bool IsPlayingConstant() const;

  protected:
    void OnPreset(HapticPreset preset) override;
    void OnEmphasis(float amplitude, float frequency) override;
    void OnConstant(float amplitude, float frequency, float durationSeconds) override;
    void OnStop() override;

  private:
    Played& Record(Played::Kind kind);

    std::size_t _window;
    std::deque<Played> _played;
    std::size_t _playedCount = 0;
};

}  // namespace engine::headless
