#include "platform/audio/synth/biquad_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

BiquadFilter::BiquadFilter(FilterType type, float sampleRate)
    : _type(type), _sampleRate(sampleRate) {}

void BiquadFilter::Set(float cutoff, float q) {
    if (_type == FilterType::None) {
        return;
    }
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
    _b0 /= a0;
    _b1 /= a0;
    _b2 /= a0;
    _a1 = -2.0f * cosw / a0;
    _a2 = (1.0f - alpha) / a0;
}

float BiquadFilter::Process(float x) {
    if (_type == FilterType::None) {
        return x;
    }
    float y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    _x2 = _x1;
    _x1 = x;
    _y2 = _y1;
    _y1 = y;
    return y;
}

}  // namespace engine
