#include "platform/tween/punch.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Where the path is at the end of swing k (0 is the start, n the rest at the end).
Vec3 SwingPoint(Vec3 punch, int swings, float elasticity, int k) {
    if (k <= 0 || k >= swings) {
        return Vec3::Zero();
    }
    float reach = static_cast<float>(swings - k + 1) / static_cast<float>(swings);
    bool outward = (k % 2) == 1;
    return punch * (outward ? reach : -reach * elasticity);
}
}  // namespace

int PunchSwings(int vibrato, float duration) {
    return std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
}

Vec3 PunchOffset(Vec3 punch, int swings, float elasticity, float t) {
    swings = std::max(swings, 2);
    elasticity = Clamp01(elasticity);
    float along = Clamp01(t) * static_cast<float>(swings);
    int k = std::min(static_cast<int>(along), swings - 1);
    float within = along - static_cast<float>(k);
    return Lerp(SwingPoint(punch, swings, elasticity, k),
                SwingPoint(punch, swings, elasticity, k + 1), within);
}

}  // namespace engine
