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
        t->_watchedBelow = static_cast<std::uint32_t>(static_cast<int>(t->_watchedBelow) + delta);
    }
}

void TransformWatch::Watch(Transform& transform, std::uint32_t id) {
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
    _entries[static_cast<std::size_t>(transform._watchEntry)].ids.push_back(id);
    AddWatchedBelow(&transform, 1);
}

void TransformWatch::Unwatch(Transform& transform, std::uint32_t id) {
    if (transform._watchEntry < 0) {
        return;
    }
    auto e = static_cast<std::uint32_t>(transform._watchEntry);
    std::vector<std::uint32_t>& ids = _entries[e].ids;
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) {
        return;
    }
    ids.erase(it);
    AddWatchedBelow(&transform, -1);
    if (ids.empty()) {
        _entries[e].transform = nullptr;
        transform._watchEntry = -1;
        _freeEntries.push_back(e);
    }
}

void TransformWatch::Touched(Transform& transform) {
    if (!transform._touchListed) {
        transform._touchListed = true;
        _touched.push_back(&transform);
    }
}

void TransformWatch::Forget(const Transform& transform) {
    std::erase(_touched, &transform);
}

void TransformWatch::CollectBelow(const Transform& transform,
                                  std::vector<std::uint32_t>& ids) const {
    if (transform._watchEntry >= 0) {
        const Entry& entry = _entries[static_cast<std::size_t>(transform._watchEntry)];
        ids.insert(ids.end(), entry.ids.begin(), entry.ids.end());
    }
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
        t->_touchListed = false;
        // Watches may have gone since the transform was set (a collider switched off).
        if (t->_watchedBelow != 0) {
            CollectBelow(*t, ids);
        }
    }
    _touched.clear();
}

}  // namespace engine
