#pragma once
// A world-aligned box given by its corners: the broad phase's view of every collider.
#include <algorithm>

#include "platform/math.h"

namespace engine {

struct Aabb {
    Vec3 min;
    Vec3 max;

    static Aabb FromCenterExtents(Vec3 center, Vec3 extents) {
        return {center - extents, center + extents};
    }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 extents() const { return (max - min) * 0.5f; }

    // Touching counts as overlapping here: the broad phase must never drop a real contact.
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
    bool Contains(Vec3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z &&
               p.z <= max.z;
    }
    Aabb Translated(Vec3 d) const { return {min + d, max + d}; }
    Aabb Expanded(float margin) const {
        Vec3 m{margin, margin, margin};
        return {min - m, max + m};
    }
    Aabb Union(const Aabb& o) const {
        return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y), std::min(min.z, o.min.z)},
                {std::max(max.x, o.max.x), std::max(max.y, o.max.y), std::max(max.z, o.max.z)}};
    }
    // The box covering this one and the same box moved by `d`.
    Aabb Swept(Vec3 d) const {
        return {{std::min(min.x, min.x + d.x), std::min(min.y, min.y + d.y),
                 std::min(min.z, min.z + d.z)},
                {std::max(max.x, max.x + d.x), std::max(max.y, max.y + d.y),
                 std::max(max.z, max.z + d.z)}};
    }
    bool operator==(const Aabb&) const = default;
};

}  // namespace engine
