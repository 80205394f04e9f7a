#include "platform/audio/synth/oscillator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Smooths the jump of a square or saw over the sample around it, which keeps high notes
// from folding back as inharmonic whistles at our low sample rates.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// The same for a corner of a triangle (a jump in slope), integrated once more.
double PolyBlamp(double t, double dt) {
    if (t < dt) {
        t = t / dt - 1.0;
        return -t * t * t / 3.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt + 1.0;
        return t * t * t / 3.0;
    }
    return 0.0;
}

// One cycle of a sine, read with linear interpolation: far below what 16-bit output can
// tell apart, and several times cheaper than calling sin for every sample.
constexpr int kSineTableSize = 4096;

const std::array<float, kSineTableSize + 1>& SineTable() {
    static const std::array<float, kSineTableSize + 1> table = [] {
        std::array<float, kSineTableSize + 1> t{};
        for (int i = 0; i <= kSineTableSize; ++i) {
            t[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kSineTableSize));
        }
        return t;
    }();
    return table;
}

double Sine(double phase) {
    double x = phase * kSineTableSize;
    int i = static_cast<int>(x);
    double frac = x - i;
    const auto& table = SineTable();
    return table[i] + (table[i + 1] - table[i]) * frac;
}

std::uint32_t Hash(std::uint32_t seed, std::uint64_t index) {
    std::uint64_t x = index * 0x9E3779B97F4A7C15ull + seed * 0xD1B54A32D192ED03ull + 1;
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    x *= 0xC4CEB9FE1A85EC53ull;
    x ^= x >> 33;
    return static_cast<std::uint32_t>(x);
}

}  // namespace

Oscillator::Oscillator(Waveform wave, float duty, std::uint32_t seed)
    : _wave(wave), _duty(std::clamp(static_cast<double>(duty), 0.01, 0.99)), _seed(seed) {}

float Oscillator::NoiseAt(std::uint64_t index) const {
    if (_noisePeriod > 0) {
        index %= _noisePeriod;
    }
    return static_cast<float>(Hash(_seed, index) >> 8) / 8388607.5f - 1.0f;
}

float Oscillator::Next(double cyclesPerSample) {
    double dt = std::clamp(std::abs(cyclesPerSample), 0.0, 0.5);
    double p = _phase;
    double value = 0;
    switch (_wave) {
        case Waveform::Sine:
            value = Sine(p);
            break;
        case Waveform::Triangle:
            // Starts at 0 and rises, as the sine does, so a voice begins without a step.
            value = p < 0.25 ? 4.0 * p : (p < 0.75 ? 2.0 - 4.0 * p : 4.0 * p - 4.0);
            // The slope turns by 8 per cycle at each corner: down at 0.25, up at 0.75.
            value +=
                4.0 * dt *
                (PolyBlamp(std::fmod(p + 0.25, 1.0), dt) - PolyBlamp(std::fmod(p + 0.75, 1.0), dt));
            break;
        case Waveform::Square:
            value = p < _duty ? 1.0 : -1.0;
            value += PolyBlep(p, dt);
            value -= PolyBlep(std::fmod(p + 1.0 - _duty, 1.0), dt);
            break;
        case Waveform::Saw:
            value = 2.0 * p - 1.0 - PolyBlep(p, dt);
            break;
        case Waveform::Noise:
            value = NoiseAt(_step);
            break;
    }
    _phase += dt;
    bool wrapped = _phase >= 1.0;
    if (wrapped) {
        _phase -= std::floor(_phase);
    }
    if (dt == 0 || wrapped) {
        ++_step;  // white noise moves on every sample, held noise once a cycle
    }
    return static_cast<float>(value);
}

}  // namespace engine
