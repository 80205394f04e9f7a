#pragma once
// World poses of the parents of colliders built from scratch (enabled, changed or put to
// sleep), kept while nothing between a parent and its root is written. A pooled slice
// switching on builds dozens of pieces under one parent, and sleepers of one slice come in
// runs: each would otherwise compose the whole line of ancestors again.
#include <cstdint>
#include <vector>

#include "platform/physics/shape.h"

namespace engine {

class Transform;

class ParentPoseMemo {
  public:
    // What PoseCache::Fresh(parent) gives now, to the bit.
    const Pose& Of(const Transform& parent);

  private:
    // One transform of the line from a parent up to its root, as it was when composed. A
    // write of its placement or parent changes its version; the instance id tells a new
    // transform at the same address apart.
    struct Link {
        const Transform* transform = nullptr;
        int id = 0;
        std::uint32_t version = 0;
    };
    struct Entry {
        Pose pose;
        std::vector<Link> line;  // the parent first, its root last; empty: unused
    };
    static constexpr std::size_t kEntries = 16;

    static bool StillHolds(const Entry& entry, const Transform& parent);

    Entry _entries[kEntries];
};

}  // namespace engine
