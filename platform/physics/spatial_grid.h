#pragma once
// A hashed uniform grid of world boxes: items are filed under every cell their box touches,
// so a query looks at the few cells around it instead of at every collider. Items spanning
// very many cells (a floor, a table) sit in a short list that every query checks.
#include <cstdint>
#include <vector>

#include "platform/physics/aabb.h"

namespace engine {

class SpatialGrid {
  public:
    explicit SpatialGrid(float cellSize = 0.25f);

    float cellSize() const { return _cellSize; }
    // Re-files every item under cells of the new size.
    void SetCellSize(float cellSize);

    // Item ids are small integers chosen by the caller (slot numbers).
    void Insert(std::uint32_t item, const Aabb& box);
    // Cheap when the box still touches the same cells.
    void Move(std::uint32_t item, const Aabb& box);
    void Remove(std::uint32_t item);
    bool Contains(std::uint32_t item) const { return item < _items.size() && _items[item].filed; }
    const Aabb& BoxOf(std::uint32_t item) const { return _items[item].box; }
    std::size_t size() const { return _count; }

    // Calls visit(item) once for each item whose box overlaps `box`.
    template <class Visit>
    void Query(const Aabb& box, Visit&& visit) {
        ++_stamp;
        CellRange range = RangeOf(box);
        if (range.CellCount() > kMaxQueryCells) {
            for (std::uint32_t i = 0; i < _items.size(); ++i) {
                if (_items[i].filed && _items[i].box.Overlaps(box)) {
                    visit(i);
                }
            }
            return;
        }
        for (std::uint32_t item : _oversized) {
            VisitOnce(item, box, visit);
        }
        for (int x = range.min[0]; x <= range.max[0]; ++x) {
            for (int y = range.min[1]; y <= range.max[1]; ++y) {
                for (int z = range.min[2]; z <= range.max[2]; ++z) {
                    int bucket = BucketOf(Key(x, y, z));
                    if (bucket < 0) {
                        continue;
                    }
                    for (std::uint32_t item : _buckets[static_cast<std::size_t>(bucket)]) {
                        VisitOnce(item, box, visit);
                    }
                }
            }
        }
    }

  private:
    static constexpr std::int64_t kMaxItemCells = 512;
    static constexpr std::int64_t kMaxQueryCells = 4096;

    struct CellRange {
        int min[3] = {0, 0, 0};
        int max[3] = {-1, -1, -1};
        std::int64_t CellCount() const {
            return std::int64_t{max[0] - min[0] + 1} * (max[1] - min[1] + 1) *
                   (max[2] - min[2] + 1);
        }
        bool operator==(const CellRange&) const = default;
    };
    struct Item {
        Aabb box;
        CellRange range;
        std::uint32_t stamp = 0;
        bool filed = false;
        bool oversized = false;
    };
    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t bucket = 0;
        bool used = false;
    };

    template <class Visit>
    void VisitOnce(std::uint32_t item, const Aabb& box, Visit& visit) {
        Item& it = _items[item];
        if (it.stamp == _stamp) {
            return;
        }
        it.stamp = _stamp;
        if (it.box.Overlaps(box)) {
            visit(item);
        }
    }

    CellRange RangeOf(const Aabb& box) const;
    static std::uint64_t Key(int x, int y, int z);
    // The bucket filed under `key`, or -1.
    int BucketOf(std::uint64_t key) const;
    std::vector<std::uint32_t>& FindOrAdd(std::uint64_t key);
    void Grow();
    void File(std::uint32_t item);
    void Unfile(std::uint32_t item);

    float _cellSize;
    float _inverseCellSize;
    std::vector<Item> _items;
    std::vector<std::uint32_t> _oversized;
    std::vector<Slot> _table;  // open addressing, a power of two long
    std::vector<std::vector<std::uint32_t>> _buckets;
    std::size_t _count = 0;
    std::uint32_t _stamp = 0;
};

}  // namespace engine
