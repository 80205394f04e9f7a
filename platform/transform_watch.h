#pragma once
// Tells a system which of the transforms it watches may have moved since it last asked, so it
// need not read every one of them each time. A watched transform may have moved when its local
// placement or its parent was set, or when that happened to any of its ancestors.
#include <cstdint>
#include <vector>

namespace engine {

class Transform;

class TransformWatch {
  public:
    TransformWatch();
    TransformWatch(const TransformWatch&) = delete;
    TransformWatch& operator=(const TransformWatch&) = delete;

    // Reports `id` whenever `transform` may have moved, until Unwatch with the same id.
    void Watch(Transform& transform, std::uint32_t id);
    void Unwatch(Transform& transform, std::uint32_t id);
    // Appends the ids of the transforms that may have moved since the last call (an id may
    // come more than once) and starts listing afresh.
    void TakeMoved(std::vector<std::uint32_t>& ids);
    // Appends the ids watched at `transform` or below it, depth first, each transform's in the
    // order they were watched.
    void CollectWatchedBelow(const Transform& transform, std::vector<std::uint32_t>& ids) const;
    // Lists `transform` as if it had been set now: for a write that did not tell the watch
    // (Transform::set_localPositionUnlisted). Taking the moved ids later gives the same ids as
    // if the write had told it.
    void Touch(Transform& transform);
    // How many ids are watched at `transform` and below it.
    static std::uint32_t WatchedAtOrBelow(const Transform& transform);

  private:
    friend class Transform;
    // Almost every watched transform carries one id: it is kept in the entry itself, so a
    // transform watched for the first time needs no allocation.
    struct Entry {
        Transform* transform = nullptr;  // null: a free entry
        std::uint32_t count = 0;         // ids watched here: `first`, then `rest`
        std::uint32_t first = 0;
        std::vector<std::uint32_t> rest;
    };

    // Transform's side: a transform with something watched at or below it was set.
    void Touched(Transform& transform);
    // A listed transform is going away.
    void Forget(const Transform& transform);
    void CollectBelow(const Transform& transform, std::vector<std::uint32_t>& ids) const;
    static void AddWatchedBelow(Transform* from, int delta);

    std::vector<Entry> _entries;
    std::vector<std::uint32_t> _freeEntries;
    std::vector<Transform*> _touched;
};

}  // namespace engine
