#pragma once
// A two-pole filter (low-pass, high-pass or band-pass) whose cutoff may move while it runs:
// what makes noise into a whoosh or a puff and takes the edge off bright tones.

#include <cstddef>

namespace engine {

enum class FilterType { None, LowPass, HighPass, BandPass };

class BiquadFilter {
  public:
    BiquadFilter(FilterType type, float sampleRate);

    // Cutoff (or centre) in Hz and resonance q (0.707 is flat); may change every sample.
    void Set(float cutoff, float q);
    // Filters the samples in place.
    void Process(float* samples, std::size_t count);

  private:
    FilterType _type;
    float _sampleRate;
    float _cutoff = -1, _q = -1;  // of the coefficients now in use
    float _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    float _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

}  // namespace engine
