/*
 * Turns the JSON of one clip into a checked SynthPatch. ReadPatch copies an earlier patch if one
 * is named, lays the given keys over it, then has CheckVoices judge the merged result. ReadAsset
 * fills a single voice, passing nested objects to small readers that check ranges key by key.
 * Rules that span several fields wait for CheckVoices, since the base and the variant may each
 * supply half of a conflict.
 */
#include "platform/audio/synth/synth_patch.h"

#include <algorithm>
#include <utility>

#include "platform/audio/synth/note.h"

namespace engine {

namespace {

float NonNegative(const AssetReader& reader, std::string_view key, float fallback) {
    float value = reader.FloatOr(key, fallback);
    if (value < 0) {
        reader.Fail(key, "must not be negative");
    }
    return value;
}

// A pitch is a number of Hz or a note name.
float Pitch(const AssetReader& reader, std::string_view key) {
    AssetReader value = reader.At(key);
    if (value.json().is_string()) {
        std::optional<float> hz = NoteFrequency(value.AsString());
        if (!hz) {
            reader.Fail(key, "is not a note (such as \"A4\", \"C#5\" or \"Bb3\")");
        }
        return *hz;
    }
    float hz = reader.Float(key);
    // 0 Hz passes here because noise uses it to mean white; the exponential sweep, which cannot
    // take it, is checked in CheckVoices.
    if (hz < 0) {
        reader.Fail(key, "must not be negative");
    }
    return hz;
}

// The value that `names` gives the key's text; fails naming the choices otherwise.
template <class T, std::size_t N>
T Choice(const AssetReader& reader, std::string_view key,
         const std::pair<std::string_view, T> (&names)[N]) {
    std::string text = reader.String(key);
    std::string choices;
    for (const auto& [name, value] : names) {
        if (name == text) {
            return value;
        }
        choices += (choices.empty() ? "" : ", ") + std::string(name);
    }
    // Fail throws, so no value is needed after it. By now `choices` holds the whole list, such as
    // "lowpass, highpass, bandpass".
    reader.Fail(key, "is not one of " + choices);
}

constexpr std::pair<std::string_view, Waveform> kWaveforms[] = {
    {"sine", Waveform::Sine}, {"triangle", Waveform::Triangle}, {"square", Waveform::Square},
    {"saw", Waveform::Saw},   {"noise", Waveform::Noise},
};
// "none" is not a choice: a voice goes unfiltered by leaving out its "filter" object.
constexpr std::pair<std::string_view, FilterType> kFilterTypes[] = {
    {"lowpass", FilterType::LowPass},
    {"highpass", FilterType::HighPass},
    {"bandpass", FilterType::BandPass},
};

// Every key is optional and missing times are 0, so attack 0.01 and decay 0.2 alone make a pluck
// of 0.21 seconds that falls to silence.
Envelope ReadEnvelope(const AssetReader& reader) {
    Envelope e;
    e.attack = NonNegative(reader, "attack", 0);
    e.decay = NonNegative(reader, "decay", 0);
    e.sustain = NonNegative(reader, "sustain", 0);
    e.hold = NonNegative(reader, "hold", 0);
    e.release = NonNegative(reader, "release", 0);
    e.curve = reader.FloatOr("curve", 1);
    if (e.sustain > 1) {
        reader.Fail("sustain", "is a level from 0 to 1");
    }
    if (e.curve < 0.1f || e.curve > 10) {
        reader.Fail("curve", "must be from 0.1 to 10");
    }
    return e;
}

PitchSweep ReadSweep(const AssetReader& reader) {
    PitchSweep sweep;
    sweep.to = Pitch(reader, "to");
    sweep.seconds = NonNegative(reader, "seconds", 0);
    std::string shape = reader.StringOr("shape", "exponential");
    if (shape != "exponential" && shape != "linear") {
        reader.Fail("shape", "is exponential or linear");
    }
    sweep.exponential = shape == "exponential";
    return sweep;
}

Wobble ReadWobble(const AssetReader& reader) {
    return Wobble{NonNegative(reader, "rate", 0), NonNegative(reader, "depth", 0)};
}

FilterSettings ReadFilter(const AssetReader& reader) {
    FilterSettings f;
    f.type = Choice(reader, "type", kFilterTypes);
    f.cutoff = reader.Float("cutoff");
    f.cutoffTo = NonNegative(reader, "cutoffTo", 0);
    f.q = reader.FloatOr("q", 0.707f);
    // The moving cutoff is computed from the ratio cutoffTo / cutoff, so the starting value must
    // not be 0.
    if (f.cutoff <= 0) {
        reader.Fail("cutoff", "must be above 0");
    }
    if (f.q <= 0) {
        reader.Fail("q", "must be above 0");
    }
    return f;
}

// Works on the merged patch: "loop" may come from the variant and the voices from its base, so
// neither can be judged alone.
void CheckVoices(const AssetReader& reader, const SynthPatch& patch) {
    if (patch.voices.empty()) {
        reader.Fail("voices", "a clip needs at least one voice");
    }
    for (const SynthVoice& voice : patch.voices) {
        if (!patch.loop) {
            if (voice.envelope.length() <= 0) {
                reader.Fail("voices", "every voice of a one-shot clip needs an envelope");
            }
            // An exponential sweep multiplies by a power of to / from: a start of 0 would divide
            // by zero, and an end of 0 has no even steps in pitch. White noise therefore cannot
            // sweep this way, but a linear sweep may start or end at 0.
            bool fromOrToZero = voice.frequency <= 0 || (voice.sweep && voice.sweep->to <= 0);
            if (voice.sweep && voice.sweep->exponential && fromOrToZero) {
                reader.Fail("voices", "an exponential sweep needs both ends above 0 Hz");
            }
            continue;
        }
        // Anything that changes over the clip would jump where the loop starts again.
        if (voice.envelope.length() > 0 || voice.sweep || voice.filter.cutoffTo > 0 ||
            voice.start > 0) {
            reader.Fail("voices",
                        "a loop's voices sound throughout: no envelope, sweep, moving cutoff "
                        "or start");
        }
    }
}

}  // namespace

void ReadAsset(const AssetReader& reader, SynthVoice& out) {
    out.wave = Choice(reader, "wave", kWaveforms);
    // Only noise may omit its pitch, and then it is white; a tone without one is an error.
    if (out.wave == Waveform::Noise) {
        out.frequency = reader.Has("pitch") ? Pitch(reader, "pitch") : 0;
    } else {
        out.frequency = Pitch(reader, "pitch");
    }
    out.duty = reader.FloatOr("duty", 0.5f);
    if (out.duty <= 0 || out.duty >= 1) {
        reader.Fail("duty", "is the high part of the cycle, between 0 and 1");
    }
    out.gain = NonNegative(reader, "gain", 1);
    out.start = NonNegative(reader, "start", 0);
    if (reader.Has("envelope")) {
        out.envelope = ReadEnvelope(reader.Object("envelope"));
    }
    if (reader.Has("sweep")) {
        out.sweep = ReadSweep(reader.Object("sweep"));
    }
    if (reader.Has("vibrato")) {
        out.vibrato = ReadWobble(reader.Object("vibrato"));
    }
    if (reader.Has("tremolo")) {
        out.tremolo = ReadWobble(reader.Object("tremolo"));
        // The level dips to 1 - depth, so a depth of 1.5 would reach -0.5 and turn the wave upside
        // down.
        if (out.tremolo.depth > 1) {
            reader.Object("tremolo").Fail("depth", "is a share of the level, 0 to 1");
        }
    }
    if (reader.Has("filter")) {
        out.filter = ReadFilter(reader.Object("filter"));
    }
    out.seed = static_cast<std::uint32_t>(reader.IntOr("seed", 0));
}

SynthPatch ReadPatch(const AssetReader& reader, const std::vector<SynthPatch>& earlier) {
    SynthPatch patch;
    if (reader.Has("basedOn")) {
        std::string base = reader.String("basedOn");
        auto found = std::find_if(earlier.begin(), earlier.end(),
                                  [&](const SynthPatch& p) { return p.name == base; });
        if (found == earlier.end()) {
            reader.Fail("basedOn", "names no clip described before this one");
        }
        // A full copy, voices included; from here on the base's values serve as the defaults for
        // missing keys.
        patch = *found;
    }
    patch.name = reader.String("name");
    patch.length = NonNegative(reader, "length", patch.length);
    patch.peak = reader.FloatOr("peak", patch.peak);
    patch.loop = reader.BoolOr("loop", patch.loop);
    // Adds up along a chain: a base at 2 and a variant giving 3 end at 5 semitones.
    patch.transpose += reader.FloatOr("transpose", 0);
    patch.seed = static_cast<std::uint32_t>(reader.IntOr("seed", static_cast<int>(patch.seed)));
    if (reader.Has("voices")) {
        // Replaces the base's voices as a whole; they are not merged one by one.
        patch.voices = reader.ReadList<SynthVoice>("voices");
    }
    if (patch.peak <= 0 || patch.peak > 1) {
        reader.Fail("peak", "is a level above 0 and at most 1");
    }
    // Loop voices have no envelope or start, so without a length Duration would come to 0 and the
    // clip would be empty.
    if (patch.loop && patch.length <= 0) {
        reader.Fail("length", "a loop needs its length");
    }
    CheckVoices(reader, patch);
    return patch;
}

// A given length wins, cutting voices short or leaving silence after them. Otherwise the latest
// end counts: voices of 0.3 seconds from 0 and 0.25 seconds from 0.2 give 0.45.
float SynthPatch::Duration() const {
    if (length > 0) {
        return length;
    }
    float end = 0;
    for (const SynthVoice& voice : voices) {
        end = std::max(end, voice.start + voice.envelope.length());
    }
    return end;
}

}  // namespace engine
