/*
 * Watched ids live in reusable entries, and each transform counts the ids at or below it. A write
 * to a transform with a nonzero count puts it on the touched list; TakeMoved later walks down from
 * the listed transforms, passing over branches whose count is zero, and gathers the ids it finds.
 * The counts must stay in step with the hierarchy, so watching, unwatching and reparenting all
 * adjust them through AddWatchedBelow.
 */
#include "platform/transform_watch.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/transform.h"

namespace engine {

// Room for a few thousand watched transforms from the start (the cutting table's pieces come
// by the hundred as pooled slices switch on): growing the table mid-play moves every entry.
TransformWatch::TransformWatch() {
    constexpr std::size_t kEntriesReserved = 4096;
    _entries.reserve(kEntriesReserved);
    _freeEntries.reserve(kEntriesReserved);
}

void TransformWatch::AddWatchedBelow(Transform* from, int delta) {
    for (Transform* t = from; t; t = t->parent()) {
        // The sum is done in signed arithmetic so that one routine can raise and lower the count:
        // 5 with delta -2 becomes 3.
        t->_watchedBelow = static_cast<std::uint32_t>(static_cast<int>(t->_watchedBelow) + delta);
    }
}

void TransformWatch::Watch(Transform& transform, std::uint32_t id) {
    // A negative _watchEntry means no entry yet. The transform stores an index rather than a
    // pointer, as _entries may move when it grows.
    if (transform._watchEntry < 0) {
        std::uint32_t e;
        if (!_freeEntries.empty()) {
            e = _freeEntries.back();
            _freeEntries.pop_back();
        } else {
            e = static_cast<std::uint32_t>(_entries.size());
            _entries.emplace_back();
        }
        _entries[e].transform = &transform;
        transform._watchEntry = static_cast<std::int32_t>(e);
    }
    Entry& entry = _entries[static_cast<std::size_t>(transform._watchEntry)];
    if (entry.count == 0) {
        entry.first = id;
    } else {
        // Duplicates are not filtered: an id watched twice is stored and counted twice, and takes
        // two Unwatch calls to remove.
        entry.rest.push_back(id);
    }
    ++entry.count;
    AddWatchedBelow(&transform, 1);
}

void TransformWatch::Unwatch(Transform& transform, std::uint32_t id) {
    if (transform._watchEntry < 0) {
        return;
    }
    auto e = static_cast<std::uint32_t>(transform._watchEntry);
    Entry& entry = _entries[e];
    if (entry.count > 0 && entry.first == id) {
        // The next id moves up, so the order they were watched in holds.
        if (!entry.rest.empty()) {
            entry.first = entry.rest.front();
            entry.rest.erase(entry.rest.begin());
        }
    } else {
        auto it = std::find(entry.rest.begin(), entry.rest.end(), id);
        if (it == entry.rest.end()) {
            // An unknown id leaves before the counts are lowered, here and in every ancestor.
            return;
        }
        entry.rest.erase(it);
    }
    --entry.count;
    AddWatchedBelow(&transform, -1);
    // With no ids left, rest is already empty, so the entry can go to another transform as it is.
    if (entry.count == 0) {
        _entries[e].transform = nullptr;
        transform._watchEntry = -1;
        _freeEntries.push_back(e);
    }
}

void TransformWatch::Touched(Transform& transform) {
    // The flag keeps a transform on the list once, however many times it is written between two
    // TakeMoved calls.
    if (!transform._touchListed) {
        transform._touchListed = true;
        _touched.push_back(&transform);
    }
}

void TransformWatch::Touch(Transform& transform) {
    if (transform._watchedBelow != 0) {
        Touched(transform);
    }
}

std::uint32_t TransformWatch::WatchedAtOrBelow(const Transform& transform) {
    return transform._watchedBelow;
}

void TransformWatch::Forget(const Transform& transform) {
    std::erase(_touched, &transform);
}

void TransformWatch::CollectBelow(const Transform& transform,
                                  std::vector<std::uint32_t>& ids) const {
    if (transform._watchEntry >= 0) {
        const Entry& entry = _entries[static_cast<std::size_t>(transform._watchEntry)];
        if (entry.count > 0) {
            ids.push_back(entry.first);
            ids.insert(ids.end(), entry.rest.begin(), entry.rest.end());
        }
    }
    // Children follow their parent's own ids, which gives the depth-first order; a zero count
    // rules out a whole branch without visiting it.
    for (const auto& child : transform.gameObject()->children()) {
        if (child->transform()->_watchedBelow != 0) {
            CollectBelow(*child->transform(), ids);
        }
    }
}

void TransformWatch::CollectWatchedBelow(const Transform& transform,
                                         std::vector<std::uint32_t>& ids) const {
    if (transform._watchedBelow != 0) {
        CollectBelow(transform, ids);
    }
}

void TransformWatch::TakeMoved(std::vector<std::uint32_t>& ids) {
    for (Transform* t : _touched) {
        // Cleared even when nothing is watched any more, or later writes to this transform would
        // never be listed again. If a parent and its child are both listed, the child's ids are
        // appended twice.
        t->_touchListed = false;
        // Watches may have gone since the transform was set (a collider switched off).
        if (t->_watchedBelow != 0) {
            CollectBelow(*t, ids);
        }
    }
    _touched.clear();
}

}  // namespace engine
