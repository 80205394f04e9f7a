#pragma once
// `--taps-per-second`: a finger tapping one point steadily, as a scripted pointer's rhythm.

#include "platform/input/tap_rhythm.h"

namespace app {

// Taps `perSecond` times a second (above 0) for as long as the run lasts, each held for a third
// of the gap between taps (at most a tenth of a second), the first one a gap after the start.
engine::TapRhythm SteadyTaps(float perSecond, engine::Vec2 at);

}  // namespace app
