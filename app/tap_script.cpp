/*
 * Turns a tap rate into the spacing, start and hold of a pointer rhythm.
 */
#include "app/tap_script.h"

#include <algorithm>

namespace app {

engine::TapRhythm SteadyTaps(float perSecond, engine::Vec2 at) {
    engine::TapRhythm rhythm;
    rhythm.spacing = 1.0f / perSecond;
    rhythm.firstAt = rhythm.spacing;
    // At 2 taps a second the gap is 0.5, so the cap gives 0.1, not 0.167.
    rhythm.hold = std::min(rhythm.spacing / 3, 0.1f);
    rhythm.position = at;
    return rhythm;
}

}  // namespace app
