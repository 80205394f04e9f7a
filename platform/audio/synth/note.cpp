/*
 * Parses a letter, an optional accidental and one octave digit into semitones from A4, which
 * Transposed turns into Hz.
 */
#include "platform/audio/synth/note.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {

std::optional<float> NoteFrequency(std::string_view note) {
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') {
        return std::nullopt;
    }
    int semitone = kSemitoneOfLetter[note[0] - 'A'];
    std::size_t at = 1;
    if (note[at] == '#') {
        ++semitone;
        ++at;
    } else if (note[at] == 'b') {
        --semitone;
        ++at;
    }
    // Exactly one digit must remain; the length test comes first, so "A#" fails before anything
    // past its end is read.
    if (at + 1 != note.size() || note[at] < '0' || note[at] > '9') {
        return std::nullopt;
    }
    int octave = note[at] - '0';
    // "C#5" gives 12 + 1 - 9 = 4, about 554.4 Hz.
    int fromA4 = (octave - 4) * 12 + semitone - 9;
    return Transposed(440.0f, static_cast<float>(fromA4));
}

float Transposed(float frequency, float semitones) {
    return semitones == 0 ? frequency : frequency * std::exp2(semitones / 12.0f);
}

}  // namespace engine
