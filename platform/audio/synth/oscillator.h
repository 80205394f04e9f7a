#pragma once
// One band-limited tone generator (sine, triangle, square, saw) or a noise source, driven
// sample by sample by a phase accumulator so its pitch may change on every sample.

#include <cstddef>
#include <cstdint>

namespace engine {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

class Oscillator {
  public:
    // `duty` is the high part of a square's cycle (0..1); `seed` picks the noise sequence.
    Oscillator(Waveform wave, float duty, std::uint32_t seed);

    // The next `count` samples in -1..1 into `out`. The pitch, as cycles per sample (the
    // frequency over the sample rate), moves evenly from `from` towards `to` over them. Noise
    // with a frequency of 0 is white; above 0 it holds each value for one cycle.
    void Render(float* out, std::size_t count, double from, double to);

  private:
    template <Waveform W>
    void RenderAs(float* out, std::size_t count, double from, double step);
    float NoiseAt(std::uint64_t index) const;

    Waveform _wave;
    double _duty;
    std::uint32_t _seed;
    double _phase = 0;  // 0..1 within the cycle
    std::uint64_t _step = 0;
};

}  // namespace engine
