#pragma once
// `--taps-per-second`: a finger tapping one point steadily, as a scripted pointer.

#include <vector>

#include "platform/input/scripted_pointer_feed.h"

namespace app {

// Taps `perSecond` times a second for `seconds`, each held for a third of the gap between taps
// (at most a tenth of a second), the first one a gap after the start.
std::vector<engine::ScriptedPress> SteadyTaps(float perSecond, float seconds, engine::Vec2 at);

}  // namespace app
