#pragma once
// One band-limited tone generator (sine, triangle, square, saw) or a noise source, driven
// sample by sample by a phase accumulator so its pitch may change on every sample.

#include <cstdint>

namespace engine {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

class Oscillator {
  public:
    // `duty` is the high part of a square's cycle (0..1); `seed` picks the noise sequence.
    Oscillator(Waveform wave, float duty, std::uint32_t seed);

    // Noise repeats after `period` values (samples of white noise, cycles of held noise), so
    // that a looping clip's noise runs on across the seam; 0 never repeats.
    void set_noisePeriod(std::uint64_t period) { _noisePeriod = period; }

    // The next sample in -1..1; `cyclesPerSample` is the frequency over the sample rate. Noise
    // with a frequency of 0 is white; above 0 it holds each value for one cycle.
    float Next(double cyclesPerSample);

  private:
    float NoiseAt(std::uint64_t index) const;

    Waveform _wave;
    double _duty;
    std::uint32_t _seed;
    double _phase = 0;  // 0..1 within the cycle
    std::uint64_t _step = 0;
    std::uint64_t _noisePeriod = 0;
};

}  // namespace engine
