/*
 * Filters samples in place with a second-order recursive filter. Set derives the coefficients from
 * cutoff and q, and Process applies them, carrying the last two inputs and outputs from call to
 * call so that a sound can be handled in blocks. Changing the cutoff leaves that history alone.
 */
#include "platform/audio/synth/biquad_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

BiquadFilter::BiquadFilter(FilterType type, float sampleRate)
    : _type(type), _sampleRate(sampleRate) {}

void BiquadFilter::Set(float cutoff, float q) {
    if (_type == FilterType::None || (cutoff == _cutoff && q == _q)) {
        return;
    }
    // Stores the values as requested, not as clamped: at 44100 Hz a cutoff of 30000 is worked out
    // as 19845, yet asking for 30000 again still returns early.
    _cutoff = cutoff;
    _q = q;
    // Kept clear of 0 and of the Nyquist frequency, where the coefficients blow up.
    float f = std::clamp(cutoff, 10.0f, 0.45f * _sampleRate);
    float w = 2.0f * std::numbers::pi_v<float> * f / _sampleRate;
    float cosw = std::cos(w);
    float alpha = std::sin(w) / (2.0f * std::max(q, 0.05f));
    float a0 = 1.0f + alpha;
    switch (_type) {
        case FilterType::LowPass:
            _b0 = (1.0f - cosw) / 2.0f;
            _b1 = 1.0f - cosw;
            _b2 = _b0;
            break;
        case FilterType::HighPass:
            _b0 = (1.0f + cosw) / 2.0f;
            _b1 = -(1.0f + cosw);
            _b2 = _b0;
            break;
        case FilterType::BandPass:  // 0 dB at the centre
            _b0 = alpha;
            _b1 = 0;
            _b2 = -alpha;
            break;
        case FilterType::None:
            break;
    }
    // Dividing by a0 here spares Process a division per sample.
    _b0 /= a0;
    _b1 /= a0;
    _b2 /= a0;
    _a1 = -2.0f * cosw / a0;
    _a2 = (1.0f - alpha) / a0;
}

void BiquadFilter::Process(float* samples, std::size_t count) {
    if (_type == FilterType::None) {
        return;
    }
    float x1 = _x1, x2 = _x2, y1 = _y1, y2 = _y2;
    for (std::size_t i = 0; i < count; ++i) {
        float x = samples[i];
        float y = _b0 * x + _b1 * x1 + _b2 * x2 - _a1 * y1 - _a2 * y2;
        // The older value moves first, or both would end up holding the newest sample.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        samples[i] = y;
    }
    _x1 = x1;
    _x2 = x2;
    _y1 = y1;
    _y2 = y2;
}

}  // namespace engine
