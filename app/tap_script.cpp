#include "app/tap_script.h"

#include <algorithm>

namespace app {

std::vector<engine::ScriptedPress> SteadyTaps(float perSecond, float seconds, engine::Vec2 at) {
    std::vector<engine::ScriptedPress> taps;
    if (perSecond <= 0) {
        return taps;
    }
    float gap = 1.0f / perSecond;
    float hold = std::min(gap / 3, 0.1f);
    for (float t = gap; t < seconds; t += gap) {
        taps.emplace_back(t, t + hold, at);
    }
    return taps;
}

}  // namespace app
