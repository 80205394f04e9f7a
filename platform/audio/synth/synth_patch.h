#pragma once
// The description of one synthesised sound: layered voices, each an oscillator with its
// pitch (and sweep), envelope, filter and wobble. Read from the clip descriptions' JSON.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/synth/biquad_filter.h"
#include "platform/audio/synth/envelope.h"
#include "platform/audio/synth/oscillator.h"
#include "platform/resources.h"

namespace engine {

struct PitchSweep {
    float to = 0;             // Hz at the end of the sweep
    float seconds = 0;        // how long it takes; 0: the voice's whole life
    bool exponential = true;  // even steps in pitch (as heard); false: in Hz
};

// A slow sine wobble: `rate` in Hz; `depth` in semitones (vibrato) or 0..1 (tremolo).
struct Wobble {
    float rate = 0;
    float depth = 0;
};

struct FilterSettings {
    FilterType type = FilterType::None;
    float cutoff = 1000;  // Hz, the centre of a band-pass
    float cutoffTo = 0;   // Hz at the voice's end; 0 keeps the cutoff fixed
    float q = 0.707f;
};

struct SynthVoice {
    Waveform wave = Waveform::Sine;
    float frequency = 440;  // Hz; for noise 0 is white, above 0 the rate it changes value
    float duty = 0.5f;      // squares only
    float gain = 1;
    float start = 0;    // seconds into the clip
    Envelope envelope;  // one-shot clips only; a loop's voices sound throughout
    std::optional<PitchSweep> sweep;
    Wobble vibrato;
    Wobble tremolo;
    FilterSettings filter;
    std::uint32_t seed = 0;  // noise sequence
};

struct SynthPatch {
    std::string name;
    float length = 0;  // seconds; 0: until the last voice ends (a loop must give it)
    // The loudest sample is scaled to this level (0..1], so every clip leaves headroom and
    // none clips; how loud a sound plays is the sound table's business.
    float peak = 0.9f;
    // A seamless loop: pitches and wobbles are rounded to whole cycles over the length.
    bool loop = false;
    float transpose = 0;     // semitones, for every voice
    std::uint32_t seed = 0;  // added to every voice's seed: variants of one noise
    std::vector<SynthVoice> voices;

    float Duration() const;
};

// One patch of a list. "basedOn" names an earlier patch of `earlier` to start from; the
// patch's own keys then replace the base's ("transpose" adds to the base's). Throws
// ResourceError for unknown names, values out of range and loops that could not be seamless.
SynthPatch ReadPatch(const AssetReader& reader, const std::vector<SynthPatch>& earlier);

void ReadAsset(const AssetReader& reader, SynthVoice& out);

}  // namespace engine
