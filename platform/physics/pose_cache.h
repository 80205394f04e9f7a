#pragma once
// World poses of the transforms that parent colliders, composed once per physics pass and kept
// from one pass to the next, so a pass can tell which parents moved since the last one: the
// colliders under a parent that stayed put need not be looked at again.
#include <cstdint>
#include <unordered_map>

#include "platform/physics/shape.h"

namespace engine {

class Transform;

class PoseCache {
  public:
    struct Entry {
        Pose pose;
        std::uint32_t pass = 0;  // the pass that composed `pose`
        bool moved = true;       // `pose` differs from the previous pass's
    };

    // Starts a pass: transforms may have moved since the last one.
    void BeginPass();
    // The world pose of a transform used as a parent in this pass.
    const Entry& Parent(const Transform& transform);
    // The world pose of `transform` under its parent's pose of this pass.
    Pose Of(const Transform& transform);
    // The world pose of `transform`, composed from scratch without the cache.
    static Pose Fresh(const Transform& transform);
    static Pose Local(const Transform& transform);

  private:
    std::unordered_map<const Transform*, Entry> _entries;
    std::uint32_t _pass = 1;
    const Transform* _last = nullptr;
    Entry* _lastEntry = nullptr;
};

}  // namespace engine
