#include "platform/physics/pose_cache.h"

#include "platform/transform.h"

namespace engine {

namespace {
Pose Local(const Transform& t) {
    return {t.localPosition(), t.localRotation(), t.localScale()};
}
}  // namespace

void PoseCache::Clear() {
    _poses.clear();
    _last = nullptr;
}

Pose PoseCache::Of(const Transform& transform) {
    const Transform* parent = transform.parent();
    if (!parent) {
        return Local(transform);
    }
    return Cached(*parent).Child(transform.localPosition(), transform.localRotation(),
                                 transform.localScale());
}

Pose PoseCache::OfParent(const Transform& transform) {
    const Transform* parent = transform.parent();
    return parent ? Cached(*parent) : Pose{};
}

const Pose& PoseCache::Cached(const Transform& transform) {
    if (&transform == _last) {
        return _lastPose;
    }
    auto it = _poses.find(&transform);
    if (it == _poses.end()) {
        Pose pose = Of(transform);
        it = _poses.emplace(&transform, pose).first;
    }
    _last = &transform;
    _lastPose = it->second;
    return _lastPose;
}

Pose PoseCache::Fresh(const Transform& transform) {
    const Transform* parent = transform.parent();
    if (!parent) {
        return Local(transform);
    }
    return Fresh(*parent).Child(transform.localPosition(), transform.localRotation(),
                                transform.localScale());
}

}  // namespace engine
