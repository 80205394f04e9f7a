#include "platform/audio/synth/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/synth/note.h"

namespace engine {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Pitch, loudness and cutoff are worked out this often (samples, under a millisecond) and
// eased in between: smooth to the ear, and the costly functions stay off the sample path.
constexpr std::size_t kControlSamples = 16;
// A clip cut short by its length still ends without a click.
constexpr double kTailFadeSeconds = 0.002;

// One voice's settings turned into per-sample terms for one sample rate.
struct VoicePlan {
    double rate;
    double frequency;
    double sweepTo;
    double sweepSeconds;
    double vibratoRate;
    double vibratoSpan;  // frequency factor at the top of the wobble, minus 1
    double tremoloRate;
};

// Whole cycles over a loop of `samples`, so the wave meets its own start at the seam.
double WholeCycles(double hz, double rate, std::size_t samples) {
    double cycles = std::max(1.0, std::round(hz * static_cast<double>(samples) / rate));
    return cycles * rate / static_cast<double>(samples);
}

VoicePlan PlanVoice(const SynthVoice& voice, const SynthPatch& patch, double rate,
                    std::size_t loopSamples) {
    VoicePlan plan{};
    plan.rate = rate;
    plan.frequency = Transposed(voice.frequency, patch.transpose);
    plan.vibratoRate = voice.vibrato.rate;
    plan.tremoloRate = voice.tremolo.rate;
    // Linear in frequency, so a loop's whole wobble cycles add up to no drift in phase.
    plan.vibratoSpan = std::exp2(voice.vibrato.depth / 12.0) - 1.0;
    if (voice.sweep) {
        plan.sweepTo = Transposed(voice.sweep->to, patch.transpose);
        plan.sweepSeconds =
            voice.sweep->seconds > 0 ? voice.sweep->seconds : voice.envelope.length();
    }
    if (loopSamples > 0) {
        if (plan.frequency > 0) {
            plan.frequency = WholeCycles(plan.frequency, rate, loopSamples);
        }
        if (plan.vibratoRate > 0) {
            plan.vibratoRate = WholeCycles(plan.vibratoRate, rate, loopSamples);
        }
        if (plan.tremoloRate > 0) {
            plan.tremoloRate = WholeCycles(plan.tremoloRate, rate, loopSamples);
        }
    }
    return plan;
}

double FrequencyAt(const SynthVoice& voice, const VoicePlan& plan, double t) {
    double f = plan.frequency;
    if (voice.sweep && plan.sweepSeconds > 0) {
        double x = std::min(t / plan.sweepSeconds, 1.0);
        f = voice.sweep->exponential ? f * std::pow(plan.sweepTo / f, x)
                                     : f + (plan.sweepTo - f) * x;
    } else if (voice.sweep) {
        f = plan.sweepTo;
    }
    if (plan.vibratoSpan > 0 && plan.vibratoRate > 0) {
        f *= 1.0 + plan.vibratoSpan * std::sin(kTwoPi * plan.vibratoRate * t);
    }
    return f;
}

// Full at the start, dipping by the depth once per cycle.
double TremoloAt(const SynthVoice& voice, const VoicePlan& plan, double t) {
    if (voice.tremolo.depth <= 0 || plan.tremoloRate <= 0) {
        return 1.0;
    }
    return 1.0 - voice.tremolo.depth * (0.5 - 0.5 * std::cos(kTwoPi * plan.tremoloRate * t));
}

double CutoffAt(const FilterSettings& filter, double t, double life) {
    if (filter.cutoffTo <= 0 || life <= 0) {
        return filter.cutoff;
    }
    double x = std::min(t / life, 1.0);
    return filter.cutoff * std::pow(filter.cutoffTo / filter.cutoff, x);
}

Oscillator MakeOscillator(const SynthVoice& voice, const SynthPatch& patch, std::size_t index) {
    std::uint32_t seed =
        voice.seed * 2654435761u + patch.seed * 40503u + static_cast<std::uint32_t>(index) * 97u;
    return Oscillator(voice.wave, voice.duty, seed);
}

// One voice being rendered in two passes: the oscillator's samples, then those filtered
// and brought to the voice's level. Pitch, level and cutoff are worked out every
// kControlSamples samples and eased in between.
class VoiceRun {
  public:
    VoiceRun(const SynthVoice& voice, const SynthPatch& patch, std::size_t index, double rate,
             std::size_t loopSamples)
        : _voice(voice),
          _plan(PlanVoice(voice, patch, rate, loopSamples)),
          _osc(MakeOscillator(voice, patch, index)),
          _filter(voice.filter.type, static_cast<float>(rate)),
          _loop(loopSamples > 0),
          _life(voice.envelope.length()) {}

    // The oscillator's next `raw.size()` samples; `t` maps a sample to its time.
    template <class TimeOf>
    void Oscillate(std::vector<float>& raw, TimeOf t) {
        double c0 = CyclesAt(t(0));
        for (std::size_t done = 0; done < raw.size(); done += kControlSamples) {
            std::size_t block = std::min(kControlSamples, raw.size() - done);
            double c1 = CyclesAt(t(done + block));
            _osc.Render(raw.data() + done, block, c0, c1);
            c0 = c1;
        }
    }

    // Runs `raw` through the filter and adds it at the voice's level to `out` (nullptr: only
    // settles the filter).
    template <class TimeOf>
    void Shape(const std::vector<float>& raw, float* out, TimeOf t) {
        float buffer[kControlSamples];
        Shaping s0 = ShapingAt(t(0));
        for (std::size_t done = 0; done < raw.size(); done += kControlSamples) {
            std::size_t block = std::min(kControlSamples, raw.size() - done);
            Shaping s1 = ShapingAt(t(done + block));
            std::copy_n(raw.data() + done, block, buffer);
            _filter.Set(s0.cutoff, _voice.filter.q);
            _filter.Process(buffer, block);
            if (out) {
                float step = (s1.level - s0.level) / static_cast<float>(block);
                for (std::size_t i = 0; i < block; ++i) {
                    out[done + i] += buffer[i] * (s0.level + step * static_cast<float>(i));
                }
            }
            s0 = s1;
        }
    }

  private:
    struct Shaping {
        float level;
        float cutoff;
    };

    double CyclesAt(double t) const { return FrequencyAt(_voice, _plan, t) / _plan.rate; }
    Shaping ShapingAt(double t) const {
        double level = _loop ? 1.0 : _voice.envelope.LevelAt(static_cast<float>(t));
        level *= TremoloAt(_voice, _plan, t) * _voice.gain;
        return Shaping{static_cast<float>(level),
                       static_cast<float>(CutoffAt(_voice.filter, t, _life))};
    }

    const SynthVoice& _voice;
    VoicePlan _plan;
    Oscillator _osc;
    BiquadFilter _filter;
    bool _loop;
    double _life;
};

// Adds a one-shot voice into `out`, from its start for as long as its envelope lasts.
void AddVoice(const SynthVoice& voice, const SynthPatch& patch, std::size_t index, double rate,
              std::vector<float>& out) {
    auto begin = static_cast<std::size_t>(std::llround(voice.start * rate));
    if (begin >= out.size()) {
        return;
    }
    auto count = static_cast<std::size_t>(std::llround(voice.envelope.length() * rate));
    std::vector<float> raw(std::min(count, out.size() - begin));
    auto timeOf = [rate](std::size_t n) { return static_cast<double>(n) / rate; };
    VoiceRun run(voice, patch, index, rate, 0);
    run.Oscillate(raw, timeOf);
    run.Shape(raw, out.data() + begin, timeOf);
}

// Adds a loop voice into `out`. The oscillator's one period is what repeats (its pitches and
// wobbles run whole cycles over it); the filter is first settled on that period, as if the
// loop had already been playing.
void AddLoopVoice(const SynthVoice& voice, const SynthPatch& patch, std::size_t index, double rate,
                  std::vector<float>& out) {
    std::size_t period = out.size();
    VoiceRun run(voice, patch, index, rate, period);
    auto timeOf = [rate, period](std::size_t n) { return static_cast<double>(n % period) / rate; };
    std::vector<float> raw(period);
    run.Oscillate(raw, timeOf);
    if (voice.filter.type != FilterType::None) {
        run.Shape(raw, nullptr, timeOf);
    }
    run.Shape(raw, out.data(), timeOf);
}

void FadeTail(std::vector<float>& samples, double rate) {
    auto fade = std::min(samples.size(), static_cast<std::size_t>(kTailFadeSeconds * rate));
    for (std::size_t i = 0; i < fade; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

void ScaleToPeak(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float s : samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    if (loudest <= 0) {
        return;
    }
    float scale = peak / loudest;
    for (float& s : samples) {
        s *= scale;
    }
}

}  // namespace

std::vector<float> RenderPatch(const SynthPatch& patch, int sampleRate) {
    double rate = std::max(sampleRate, 1);
    std::vector<float> out(static_cast<std::size_t>(std::llround(patch.Duration() * rate)), 0.0f);
    if (out.empty()) {
        return out;
    }
    for (std::size_t i = 0; i < patch.voices.size(); ++i) {
        if (patch.loop) {
            AddLoopVoice(patch.voices[i], patch, i, rate, out);
        } else {
            AddVoice(patch.voices[i], patch, i, rate, out);
        }
    }
    if (!patch.loop) {
        FadeTail(out, rate);
    }
    ScaleToPeak(out, patch.peak);
    return out;
}

std::shared_ptr<AudioClip> SynthesizeClip(const SynthPatch& patch, int sampleRate) {
    return std::make_shared<AudioClip>(patch.name, RenderPatch(patch, sampleRate), sampleRate, 1);
}

}  // namespace engine
