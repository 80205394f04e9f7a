#pragma once
// World poses of transforms for the duration of one physics pass. Colliders of one slice share
// their parents, so each parent's pose is composed once per pass instead of once per collider.
#include <unordered_map>

#include "platform/physics/shape.h"

namespace engine {

class Transform;

class PoseCache {
  public:
    // Forget every pose: transforms may have moved since.
    void Clear();
    // The world pose of `transform`; its ancestors' poses are kept for later calls.
    Pose Of(const Transform& transform);
    // The world pose of the transform's parent (the identity for a root), kept for later calls.
    Pose OfParent(const Transform& transform);
    // The world pose of `transform`, composed from scratch without the cache.
    static Pose Fresh(const Transform& transform);

  private:
    const Pose& Cached(const Transform& transform);

    std::unordered_map<const Transform*, Pose> _poses;
    const Transform* _last = nullptr;
    Pose _lastPose;
};

}  // namespace engine
