#include "platform/physics/pose_cache.h"

#include "platform/transform.h"

namespace engine {

namespace {
// Entries of parents not seen for this many passes are dropped (their objects may be gone).
constexpr std::uint32_t kForgetAfter = 64;
}  // namespace

Pose PoseCache::Local(const Transform& t) {
    return {t.localPosition(), t.localRotation(), t.localScale()};
}

void PoseCache::BeginPass() {
    ++_pass;
    _last = nullptr;
    _lastEntry = nullptr;
    if (_pass % kForgetAfter == 0) {
        std::erase_if(_entries, [this](const auto& e) { return e.second.pass + 2 < _pass; });
    }
}

const PoseCache::Entry& PoseCache::Parent(const Transform& transform) {
    if (&transform == _last) {
        return *_lastEntry;
    }
    Entry& entry = _entries[&transform];
    if (entry.pass != _pass) {
        const Transform* parent = transform.parent();
        Pose pose =
            parent ? Parent(*parent).pose.Child(transform.localPosition(),
                                                transform.localRotation(), transform.localScale())
                   : Local(transform);
        // An entry skipped by a pass (or new, or left by a freed transform at the same address)
        // cannot vouch that nothing moved.
        entry.moved = entry.pass + 1 != _pass || !(pose == entry.pose);
        entry.pose = pose;
        entry.pass = _pass;
    }
    _last = &transform;
    _lastEntry = &entry;
    return entry;
}

Pose PoseCache::Of(const Transform& transform) {
    const Transform* parent = transform.parent();
    if (!parent) {
        return Local(transform);
    }
    return Parent(*parent).pose.Child(transform.localPosition(), transform.localRotation(),
                                      transform.localScale());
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
