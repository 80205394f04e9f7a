#pragma once
// The loudness of a voice over its life: attack up to full, decay down to the sustain level,
// hold it, then release to silence. The voice lasts exactly as long as its envelope.

namespace engine {

struct Envelope {
    float attack = 0;   // seconds from silence to full
    float decay = 0;    // seconds from full to the sustain level
    float sustain = 0;  // level 0..1 held after the decay
    float hold = 0;     // seconds at the sustain level
    float release = 0;  // seconds from the sustain level to silence
    // Bend of the decay and release: 1 falls in a straight line, higher values fall fast
    // first and then trail off, as struck and plucked things do.
    float curve = 1;

    float length() const { return attack + decay + hold + release; }
    // Level 0..1 at `seconds` after the voice starts; 0 before and after.
    float LevelAt(float seconds) const;
};

}  // namespace engine
