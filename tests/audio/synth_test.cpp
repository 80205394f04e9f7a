/*
 * Builds small sound descriptions as JSON, renders them to samples and measures peaks,
 * frequencies, sign changes and lengths. A description passes through Patch, which parses it, and
 * Render, which turns the patch into samples; Tone supplies a ready voice. The last two tests read
 * a book of clips instead, one to get finished clips from a library, the other to see which fault
 * the reader raises. Expected numbers follow from the descriptions by arithmetic, so changing a
 * time, a pitch or kRate means working them out again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "audio/synth_measure.h"
#include "platform/audio/synth/synth_clip_library.h"
#include "platform/audio/synth/synthesizer.h"

namespace {

using engine::AssetReader;
using engine::SynthPatch;
using nlohmann::json;
using synth_test::MeasuredFrequency;
using synth_test::Peak;

constexpr int kRate = 22050;

SynthPatch Patch(const json& description) {
    static const auto file = std::make_shared<const std::string>("Audio/Test.json");
    return engine::ReadPatch(AssetReader(description, file, ""), {});
}

std::vector<float> Render(const json& description, int rate = kRate) {
    return engine::RenderPatch(Patch(description), rate);
}

// Attack, hold and release add up to the length asked for: 0.3 s gives 0.005 + 0.29 + 0.005.
// Sustain at 1 keeps the level full through the hold. The length must exceed 0.01, or the hold is
// not positive.
json Tone(const std::string& wave, json pitch, float seconds) {
    return {{"wave", wave},
            {"pitch", pitch},
            {"envelope",
             {{"attack", 0.005}, {"hold", seconds - 0.01}, {"sustain", 1}, {"release", 0.005}}}};
}

TEST(Synthesizer, TheSameDescriptionAlwaysGivesTheSameSamples) {
    json hiss = {{"name", "Hiss"},
                 {"voices",
                  {{{"wave", "noise"},
                    {"filter", {{"type", "bandpass"}, {"cutoff", 2000}, {"cutoffTo", 500}}},
                    {"envelope", {{"decay", 0.2}}}},
                   Tone("square", "C5", 0.2)}}};
    std::vector<float> first = Render(hiss);
    EXPECT_EQ(first, Render(hiss));
    hiss["seed"] = 1;  // another noise, the same tone
    std::vector<float> reseeded = Render(hiss);
    // With equal lengths established, the inequality below can only come from the sample values.
    ASSERT_EQ(reseeded.size(), first.size());
    EXPECT_NE(reseeded, first);
}

TEST(Synthesizer, EnvelopeLevelsFollowTheirStages) {
    // The stages run attack, decay, hold, release, so they end at 0.01, 0.03, 0.06 and 0.1 s. At
    // 0.08 s the release is half done, and half of the sustain level 0.5 is left: 0.25. Times
    // before the start and after the end give 0.
    engine::Envelope e{
        .attack = 0.01f, .decay = 0.02f, .sustain = 0.5f, .hold = 0.03f, .release = 0.04f};
    EXPECT_FLOAT_EQ(e.length(), 0.1f);
    struct Case {
        float t, level;
    } cases[] = {{-1, 0},       {0, 0},         {0.005f, 0.5f}, {0.01f, 1}, {0.02f, 0.75f},
                 {0.03f, 0.5f}, {0.045f, 0.5f}, {0.08f, 0.25f}, {0.1f, 0},  {5, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(e.LevelAt(c.t), c.level, 1e-5) << "at " << c.t;
    }
    e.curve = 2;  // falls fast first: half way down the decay only a quarter is left
    EXPECT_NEAR(e.LevelAt(0.02f), 0.5f + 0.5f * 0.25f, 1e-5);
}

TEST(Synthesizer, AVoiceLastsAsLongAsItsEnvelopeFromItsStart) {
    // A low square is flat between its edges, so its size shows the envelope directly.
    json square = {
        {"wave", "square"},
        {"pitch", 50},
        {"start", 0.05},
        {"envelope",
         {{"attack", 0.01}, {"decay", 0.02}, {"sustain", 0.5}, {"hold", 0.1}, {"release", 0.04}}}};
    std::vector<float> s = Render({{"name", "Square"}, {"peak", 0.8}, {"voices", {square}}});
    // Start and stages add up to 0.05 + 0.01 + 0.02 + 0.1 + 0.04 = 0.22 s, which is 4851 samples.
    // Adding 0.5 before the cast rounds to the nearest count instead of cutting down.
    ASSERT_EQ(s.size(), static_cast<std::size_t>(0.22 * kRate + 0.5));
    EXPECT_EQ(Peak(s, 0, 0.05 * kRate), 0);  // silent before its start
    EXPECT_NEAR(Peak(s), 0.8f, 1e-6);
    // The hold lasts from 0.08 to 0.18 s, so this window lies inside it; half of the peak 0.8 is
    // 0.4.
    EXPECT_NEAR(Peak(s, 0.1 * kRate, 0.16 * kRate), 0.4f, 0.01f);  // held at half
    EXPECT_LT(Peak(s, s.size() - 20), 0.02f);                      // ends in silence

    // A clip's own length cuts the voice, which still ends without a click.
    std::vector<float> cut = Render({{"name", "Cut"}, {"length", 0.1}, {"voices", {square}}});
    ASSERT_EQ(cut.size(), static_cast<std::size_t>(0.1 * kRate + 0.5));
    // At 0.1 s the envelope is still in its hold, at half level. The last sample can be near zero
    // only if the renderer fades the voice at the cut.
    EXPECT_LT(std::abs(cut.back()), 0.01f);
}

TEST(Synthesizer, TheLoudestSampleSitsAtThePeakHoweverLoudTheLayers) {
    json loud = Tone("saw", "A3", 0.3);
    loud["gain"] = 3;
    loud["filter"] = {{"type", "lowpass"}, {"cutoff", 800}, {"q", 12}};  // rings hard
    for (float peak : {0.3f, 0.9f, 1.0f}) {
        std::vector<float> s = Render({{"name", "Layers"},
                                       {"peak", peak},
                                       {"voices", {loud, loud, Tone("square", "A4", 0.3)}}});
        EXPECT_NEAR(Peak(s), peak, 1e-6);
        EXPECT_LE(Peak(s), 1.0f);
    }
}

TEST(Synthesizer, WavesSoundAtTheirPitch) {
    for (const char* wave : {"sine", "triangle", "square", "saw"}) {
        std::vector<float> s = Render({{"name", wave}, {"voices", {Tone(wave, 441, 0.5)}}});
        // 441 Hz is exactly 50 samples a cycle at this rate. The window from 0.05 to 0.45 s leaves
        // out the attack and the release.
        EXPECT_NEAR(MeasuredFrequency(s, kRate, 0.05, 0.45), 441, 0.5) << wave;
    }
    std::vector<float> note = Render({{"name", "A5"}, {"voices", {Tone("sine", "A5", 0.5)}}});
    EXPECT_NEAR(MeasuredFrequency(note, kRate, 0.05, 0.45), 880, 0.5);
    // Bb3 lies 11 semitones below A4: 440 * 2^(-11/12) = 233.08.
    std::vector<float> flat = Render({{"name", "Bb3"}, {"voices", {Tone("sine", "Bb3", 0.5)}}});
    EXPECT_NEAR(MeasuredFrequency(flat, kRate, 0.05, 0.45), 233.08, 0.1);
}

TEST(Synthesizer, APitchSweepPassesThroughTheFrequenciesBetweenItsEnds) {
    struct Case {
        const char* shape;
        double at[3];
        double hz[3];
    } cases[] = {
        {"exponential", {0.25, 0.5, 0.75}, {282.84, 400, 565.69}},  // 200 * 4^t
        {"linear", {0.25, 0.5, 0.75}, {350, 500, 650}},             // 200 + 600 t
    };
    for (const Case& c : cases) {
        json voice = Tone("sine", 200, 1.0);
        voice["sweep"] = {{"to", 800}, {"seconds", 1.0}, {"shape", c.shape}};
        std::vector<float> s = Render({{"name", "Sweep"}, {"voices", {voice}}});
        for (int i = 0; i < 3; ++i) {
            // Measuring needs several cycles, so the frequency is taken over 40 ms centred on the
            // instant. What the pitch gains after the middle nearly cancels what it lacked before
            // it.
            double measured = MeasuredFrequency(s, kRate, c.at[i] - 0.02, c.at[i] + 0.02);
            EXPECT_NEAR(measured, c.hz[i], c.hz[i] * 0.01) << c.shape << " at " << c.at[i];
        }
    }
}

TEST(Synthesizer, FiltersShapeNoise) {
    auto noise = [](json filter) {
        json voice = {{"wave", "noise"}, {"envelope", {{"hold", 1.0}, {"sustain", 1}}}};
        if (!filter.is_null()) {
            voice["filter"] = filter;
        }
        return synth_test::CrossingRate(Render({{"name", "Noise"}, {"voices", {voice}}}), kRate);
    };
    double white = noise(nullptr);
    EXPECT_NEAR(white, kRate / 2.0, kRate * 0.02);  // every other sample changes sign
    EXPECT_LT(noise({{"type", "lowpass"}, {"cutoff", 500}}), white * 0.15);
    EXPECT_GT(noise({{"type", "highpass"}, {"cutoff", 6000}}), white * 1.1);
    // A narrow band sounds near its centre: about two crossings a cycle (its skirts above
    // the centre count for more than those below).
    double band = noise({{"type", "bandpass"}, {"cutoff", 1500}, {"q", 8}});
    EXPECT_NEAR(band, 3000, 400);

    // A pitch on noise sets how often a new random value is taken: at 1000 Hz, 900 new values in
    // 0.9 s, each held for about 22 samples. With the envelope flat, held samples are exactly
    // equal, so counting unequal neighbours counts the new values.
    json held = {{"wave", "noise"}, {"pitch", 1000}, {"envelope", {{"hold", 1.0}, {"sustain", 1}}}};
    std::vector<float> s = Render({{"name", "Held"}, {"voices", {held}}});
    int changes = 0;  // in the first 0.9 s, before the voice's end fades it
    for (std::size_t i = 1; i < static_cast<std::size_t>(0.9 * kRate); ++i) {
        changes += s[i] != s[i - 1];
    }
    EXPECT_NEAR(changes, 900, 2);
}

TEST(Synthesizer, ALoopRunsOnAcrossItsSeam) {
    json pad = {{"wave", "triangle"},
                {"pitch", 441.3},  // not whole cycles in 0.5 s: rounded to 441
                {"vibrato", {{"rate", 3.3}, {"depth", 0.3}}},
                {"tremolo", {{"rate", 1.1}, {"depth", 0.5}}},
                {"filter", {{"type", "lowpass"}, {"cutoff", 900}, {"q", 2}}}};
    // In half a second the vibrato would make 1.65 cycles and the tremolo 0.55, so as written
    // neither would meet its own start at the seam.
    std::vector<float> s =
        Render({{"name", "Pad"}, {"loop", true}, {"length", 0.5}, {"voices", {pad}}});
    ASSERT_EQ(s.size(), static_cast<std::size_t>(kRate / 2));
    // The step from the last sample back to the first must bend no more sharply than the wave does
    // somewhere inside the loop.
    EXPECT_LE(synth_test::SeamBend(s), synth_test::LargestBend(s));
    // Two copies end to end put the seam at 0.5 s, in the middle of the measured window, so a jump
    // there would disturb the frequency.
    std::vector<float> twice = s;
    twice.insert(twice.end(), s.begin(), s.end());
    EXPECT_NEAR(MeasuredFrequency(twice, kRate, 0.25, 0.75), 441, 3);
}

TEST(Synthesizer, VariantsTakeTheirBaseAndTransposeIt) {
    // UpAFifth is based on a clip that is itself a variant, so the transpositions must add up: 12
    // + 7 = 19 semitones above 440 Hz is 1318.5 Hz. The variants give no voices and must take them
    // from Base.
    json book = {{"sampleRate", kRate},
                 {"clips",
                  {{{"name", "Base"}, {"voices", {Tone("sine", 440, 0.3)}}},
                   {{"name", "Up"}, {"basedOn", "Base"}, {"transpose", 12}},
                   {{"name", "UpAFifth"}, {"basedOn", "Up"}, {"transpose", 7}}}}};
    engine::SynthPatchBook patches;
    ReadAsset(AssetReader(book, std::make_shared<const std::string>("Audio/Clips.json"), ""),
              patches);
    engine::SynthClipLibrary library(patches);
    ASSERT_EQ(library.clips().size(), 3u);
    struct Case {
        const char* name;
        double hz;
    } cases[] = {{"Base", 440}, {"Up", 880}, {"UpAFifth", 1318.5}};
    for (const Case& c : cases) {
        auto clip = library.Find(c.name);
        ASSERT_TRUE(clip) << c.name;
        EXPECT_EQ(clip->frequency(), kRate);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_NEAR(clip->length(), 0.3f, 1e-4);
        EXPECT_NEAR(MeasuredFrequency(clip->data(), kRate, 0.02, 0.28), c.hz, 0.5) << c.name;
    }
    EXPECT_FALSE(library.Find("Down"));
}

TEST(Synthesizer, DescriptionsThatCannotBeMadeAreRefusedByKey) {
    json tone = Tone("sine", 440, 0.2);
    // Changes one key of a voice that is otherwise accepted, so a refusal can be laid to that key.
    auto with = [&](const char* key, json value) {
        json voice = tone;
        voice[key] = value;
        return json{{"name", "Bad"}, {"voices", {voice}}};
    };
    // With no envelope this voice has no end of its own. It suits a loop, while a one-shot clip
    // with the same voice is among the refused cases.
    json loopVoice = {{"wave", "sine"}, {"pitch", 440}};
    struct Case {
        json clips;
        const char* key;
    } cases[] = {
        {{with("wave", "organ")}, "clips[0].voices[0].wave"},
        {{with("pitch", "H4")}, "clips[0].voices[0].pitch"},
        {{with("duty", 1.5)}, "clips[0].voices[0].duty"},
        {{with("filter", {{"type", "comb"}, {"cutoff", 100}})}, "clips[0].voices[0].filter.type"},
        {{with("tremolo", {{"rate", 2}, {"depth", 2}})}, "clips[0].voices[0].tremolo.depth"},
        {{{{"name", "Bad"}, {"voices", {{{"wave", "sine"}, {"pitch", 440}}}}}}, "clips[0].voices"},
        {{{{"name", "Bad"}, {"voices", json::array()}}}, "clips[0].voices"},
        {{with("sweep", {{"to", 0}})}, "clips[0].voices"},
        {{{{"name", "Bad"}, {"peak", 1.5}, {"voices", {tone}}}}, "clips[0].peak"},
        {{{{"name", "Loop"}, {"loop", true}, {"voices", {loopVoice}}}}, "clips[0].length"},
        {{{{"name", "Loop"}, {"loop", true}, {"length", 1}, {"voices", {tone}}}},
         "clips[0].voices"},
        {{{{"name", "Variant"}, {"basedOn", "Nothing"}}}, "clips[0].basedOn"},
        {{{{"name", "Twice"}, {"voices", {tone}}}, {{"name", "Twice"}, {"voices", {tone}}}},
         "clips[1].name"},
    };
    for (const Case& c : cases) {
        json book = {{"sampleRate", kRate}, {"clips", c.clips}};
        engine::SynthPatchBook out;
        try {
            ReadAsset(
                AssetReader(book, std::make_shared<const std::string>("Audio/Clips.json"), ""),
                out);
            ADD_FAILURE() << "accepted, expected a fault at " << c.key;
        } catch (const engine::ResourceError& error) {
            EXPECT_EQ(error.file(), "Audio/Clips.json");
            EXPECT_EQ(error.key(), c.key) << error.what();
        }
    }
}

}  // namespace
