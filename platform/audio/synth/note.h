#pragma once
// Pitches written as notes ("A4", "C#5", "Bb3"), equal temperament with A4 at 440 Hz, so the
// clip descriptions read as music rather than as lists of frequencies.

#include <optional>
#include <string_view>

namespace engine {

// The note's frequency in Hz; nothing when the text is not a note.
std::optional<float> NoteFrequency(std::string_view note);

// The frequency `semitones` above (below, when negative) `frequency`.
float Transposed(float frequency, float semitones);

}  // namespace engine
