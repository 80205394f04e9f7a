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

// Phases past the end of the cycle by less than one cycle, back into it.
double Wrap(double phase) {
    return phase >= 1.0 ? phase - 1.0 : phase;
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
    return static_cast<float>(Hash(_seed, index) >> 8) / 8388607.5f - 1.0f;
}

template <Waveform W>
void Oscillator::RenderAs(float* out, std::size_t count, double from, double step) {
    double p = _phase;
    for (std::size_t i = 0; i < count; ++i) {
        double dt = std::min(std::abs(from + step * static_cast<double>(i)), 0.5);
        double value = 0;
        if constexpr (W == Waveform::Sine) {
            value = Sine(p);
        } else if constexpr (W == Waveform::Triangle) {
            // Starts at 0 and rises, as the sine does, so a voice begins without a step.
            value = p < 0.25 ? 4.0 * p : (p < 0.75 ? 2.0 - 4.0 * p : 4.0 * p - 4.0);
            // The slope turns by 8 per cycle at each corner: down at 0.25, up at 0.75.
            value += 4.0 * dt * (PolyBlamp(Wrap(p + 0.75), dt) - PolyBlamp(Wrap(p + 0.25), dt));
        } else if constexpr (W == Waveform::Square) {
            value = p < _duty ? 1.0 : -1.0;
            value += PolyBlep(p, dt) - PolyBlep(Wrap(p + 1.0 - _duty), dt);
        } else if constexpr (W == Waveform::Saw) {
            value = 2.0 * p - 1.0 - PolyBlep(p, dt);
        } else {
            value = NoiseAt(_step);
        }
        out[i] = static_cast<float>(value);
        p += dt;
        bool wrapped = p >= 1.0;
        if (wrapped) {
            p -= std::floor(p);
        }
        if (W == Waveform::Noise && (dt == 0 || wrapped)) {
            ++_step;  // white noise moves on every sample, held noise once a cycle
        }
    }
    _phase = p;
}

void Oscillator::Render(float* out, std::size_t count, double from, double to) {
    double step = count > 0 ? (to - from) / static_cast<double>(count) : 0;
    switch (_wave) {
        case Waveform::Sine:
            return RenderAs<Waveform::Sine>(out, count, from, step);
        case Waveform::Triangle:
            return RenderAs<Waveform::Triangle>(out, count, from, step);
        case Waveform::Square:
            return RenderAs<Waveform::Square>(out, count, from, step);
        case Waveform::Saw:
            return RenderAs<Waveform::Saw>(out, count, from, step);
        case Waveform::Noise:
            return RenderAs<Waveform::Noise>(out, count, from, step);
    }
}

}  // namespace engine
