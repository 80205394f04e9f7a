/*
 * A direct-mapped cache: a parent's address picks one entry, and another parent landing there
 * overwrites it.
 */
#include "platform/physics/parent_pose_memo.h"

#include <functional>

#include "platform/physics/pose_cache.h"
#include "platform/transform.h"

namespace engine {

bool ParentPoseMemo::StillHolds(const Entry& entry, const Transform& parent) {
    const Transform* t = &parent;
    for (const Link& link : entry.line) {
        // The address is compared first and only t is followed, so a recorded pointer may dangle.
        if (t != link.transform || t->GetInstanceID() != link.id || t->version() != link.version) {
            return false;
        }
        t = t->parent();
    }
    // An unused entry's empty line would pass the loop unchecked; a chain longer than the recorded
    // one fails too.
    return !entry.line.empty() && t == nullptr;
}

const Pose& ParentPoseMemo::Of(const Transform& parent) {
    Entry& entry = _entries[std::hash<const Transform*>{}(&parent) % kEntries];
    if (StillHolds(entry, parent)) {
        return entry.pose;
    }
    entry.line.clear();
    for (const Transform* t = &parent; t; t = t->parent()) {
        entry.line.push_back({t, t->GetInstanceID(), t->version()});
    }
    entry.pose = PoseCache::Fresh(parent);
    return entry.pose;
}

}  // namespace engine
