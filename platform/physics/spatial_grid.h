#pragma once
// A hierarchy of hashed uniform grids over world boxes. Each item sits in exactly one cell:
// the cell, on the finest level whose cells are at least twice its size, that holds its
// centre; a query looks at the cells within half a cell of its box on every level in use.
// Dense clusters of small colliders (the pieces of a bar) thus cost a query only the few
// items near it. Items too big for the coarsest level sit in a list every query checks.
// Each item carries a layer (0 to 31); a query may name the layers it wants, and a level that
// holds none of them is not looked at: a falling piece passes a bar's thousand resting pieces
// on a layer it ignores without probing a single cell of theirs.
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/aabb.h"

namespace engine {

class SpatialGrid {
  public:
    explicit SpatialGrid(float cellSize = 0.2f);

    // Edge of a cell on the finest level.
    float cellSize() const { return _cellSize; }
    // Re-files every item under cells of the new size.
    void SetCellSize(float cellSize);
    // Makes room for items numbered below `items` and for a cell a few items each, so filing
    // them never moves the tables in the middle of play.
    void Reserve(std::size_t items);

    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    // Item ids are small integers chosen by the caller (slot numbers).
    void Insert(std::uint32_t item, const Aabb& box, int layer = 0);
    // Cheap when the box's centre stays in its cell.
    void Move(std::uint32_t item, const Aabb& box);
    void Remove(std::uint32_t item);
    // The item's layer changed (0 to 31).
    void SetLayer(std::uint32_t item, int layer);
    bool Contains(std::uint32_t item) const {
        return item < _items.size() && _items[item].filedIndex >= 0;
    }
    const Aabb& BoxOf(std::uint32_t item) const { return _items[item].box; }
    const std::vector<std::uint32_t>& items() const { return _filed; }
    // Covers every item (meaningless while there are none).
    const Aabb& Bounds() const {
        if (_boundsStale) {
            RecomputeBounds();
        }
        return _bounds;
    }
    std::size_t size() const { return _filed.size(); }
    // The layers that hold items, a bit each.
    std::uint32_t layers() const { return _layersPresent; }

    // Calls visit(item) once for each item whose box overlaps `box`; visit must not change
    // the grid.
    template <class Visit>
    void Query(const Aabb& box, Visit&& visit) const {
        Query(box, kAllLayers, visit);
    }
    // The same, for the items on the layers whose bits are set in `layers` only.
    template <class Visit>
    void Query(const Aabb& box, std::uint32_t layers, Visit&& visit) const {
        const std::uint32_t wantedLayers = layers & _layersPresent;
        if (wantedLayers == 0 || !Bounds().Overlaps(box)) {
            return;
        }
        auto wanted = [&](const Item& it) { return (layers >> it.layer) & 1u; };
        if (wantedLayers != _layersPresent && CountOn(wantedLayers) <= kBruteForceItems) {
            // A mover meeting only a few of the items here (a falling piece and the table
            // among resting pieces on a layer it ignores) reads those few.
            VisitFew(box, wantedLayers, visit);
            return;
        }
        if (_filed.size() <= kBruteForceItems) {
            for (std::uint32_t item : _filed) {
                if (wanted(_items[item]) && _items[item].box.Overlaps(box)) {
                    visit(item);
                }
            }
            return;
        }
        // A big box over small cells (a knife's sweep) would probe more cells than there are
        // items: reading every item then costs less.
        Range ranges[kLevels];
        bool walked[kLevels];
        std::uint64_t probes = 0;
        for (int level = 0; level < kLevels; ++level) {
            // Most queries come from bodies in open air, clear of everything on a level, or
            // look for layers that a level does not hold.
            walked[level] = (_levelLayers[level] & layers) != 0 && LevelBounds(level).Overlaps(box);
            if (walked[level]) {
                ranges[level] = QueryRange(box, level);
                probes += ranges[level].Cells();
            }
        }
        if (probes > _filed.size() && ScanInWalkOrder(box, layers, visit)) {
            return;
        }
        if ((_levelLayers[kLevels] & layers) != 0) {
            for (std::uint32_t item : _oversized) {
                if (wanted(_items[item]) && _items[item].box.Overlaps(box)) {
                    visit(item);
                }
            }
        }
        for (int level = 0; level < kLevels; ++level) {
            if (!walked[level]) {
                continue;
            }
            const Range& range = ranges[level];
            for (int x = range.min[0]; x <= range.max[0]; ++x) {
                for (int y = range.min[1]; y <= range.max[1]; ++y) {
                    for (int z = range.min[2]; z <= range.max[2]; ++z) {
                        int bucket = BucketOf(Key(level, x, y, z));
                        if (bucket < 0) {
                            continue;
                        }
                        for (std::uint32_t item : _buckets[static_cast<std::size_t>(bucket)]) {
                            if (wanted(_items[item]) && _items[item].box.Overlaps(box)) {
                                visit(item);
                            }
                        }
                    }
                }
            }
        }
    }

  private:
    // How many items are on the given layers.
    std::size_t CountOn(std::uint32_t layers) const {
        std::size_t count = 0;
        for (std::uint32_t rest = layers; rest != 0; rest &= rest - 1) {
            count += _byLayer[std::countr_zero(rest)].size();
        }
        return count;
    }
    // Visits the items on `layers` (at most kBruteForceItems) that overlap `box`, in the order a
    // scan of every item or a walk over the cells meets them, so which way a query goes never
    // changes what its caller sees first.
    template <class Visit>
    void VisitFew(const Aabb& box, std::uint32_t layers, Visit& visit) const {
        std::uint32_t found[kBruteForceItems];
        std::size_t count = 0;
        for (std::uint32_t rest = layers; rest != 0; rest &= rest - 1) {
            for (std::uint32_t item : _byLayer[std::countr_zero(rest)]) {
                if (_items[item].box.Overlaps(box)) {
                    found[count++] = item;
                }
            }
        }
        VisitInOrder(found, count, visit);
    }
    // Reads every item and visits those found as a walk would; false, having visited nothing,
    // when more are found than it keeps.
    template <class Visit>
    bool ScanInWalkOrder(const Aabb& box, std::uint32_t layers, Visit& visit) const {
        std::uint32_t found[kScanLimit];
        std::size_t count = 0;
        for (std::uint32_t item : _filed) {
            const Item& it = _items[item];
            if (((layers >> it.layer) & 1u) && it.box.Overlaps(box)) {
                if (count == kScanLimit) {
                    return false;
                }
                found[count++] = item;
            }
        }
        VisitInOrder(found, count, visit);
        return true;
    }
    template <class Visit>
    void VisitInOrder(std::uint32_t* found, std::size_t count, Visit& visit) const {
        for (std::size_t i = 1; i < count; ++i) {
            for (std::size_t j = i; j > 0 && WalkedBefore(found[j], found[j - 1]); --j) {
                std::swap(found[j], found[j - 1]);
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            visit(found[i]);
        }
    }
    // The order a query meets items in: as filed while there are few; else that of a walk,
    // the oversized list, then each level's cells by x, y and z, each cell's items as filed.
    bool WalkedBefore(std::uint32_t a, std::uint32_t b) const;

    // Cells grow fourfold per level: 0.2 m cells reach 51 m on the last level.
    static constexpr int kLevels = 5;
    static constexpr float kLevelGrowth = 4;
    static constexpr std::size_t kBruteForceItems = 24;
    static constexpr std::size_t kScanLimit = 64;
    // Cells known to be empty are skipped without a probe of the table.
    static constexpr int kOccupancyBits = 16;
    static constexpr int kOversized = -1;

    struct Range {
        int min[3];
        int max[3];
        std::uint64_t Cells() const {
            std::uint64_t cells = 1;
            for (int axis = 0; axis < 3; ++axis) {
                cells *= static_cast<std::uint64_t>(std::int64_t{max[axis]} - min[axis] + 1);
            }
            return cells;
        }
    };
    struct Item {
        Aabb box;
        std::uint64_t key = 0;  // the cell's key, when not oversized
        int level = kOversized;
        int bucket = -1;       // the cell's bucket
        int bucketIndex = -1;  // place in the bucket, or in _oversized
        int filedIndex = -1;   // place in _filed; -1 when not filed
        int layerIndex = -1;   // place in _byLayer[layer]
        int layer = 0;
        int cell[3] = {};  // the cell's numbers on its level
    };
    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t bucket = 0;
        bool used = false;
    };

    int LevelOf(const Aabb& box) const;
    const Aabb& LevelBounds(int level) const {
        if (_levelBoundsStale[level]) {
            RecomputeBounds(level);
        }
        return _levelBounds[level];
    }
    void RecomputeBounds(int level) const;
    void RecomputeBounds() const;
    void Grown(const Aabb& box);
    int CellOf(float v, int level) const;
    Range QueryRange(const Aabb& box, int level) const;
    static std::uint64_t Key(int level, int x, int y, int z);
    // The bucket filed under `key`, or -1.
    int BucketOf(std::uint64_t key) const;
    std::uint32_t FindOrAddBucket(std::uint64_t key);
    void Grow();
    void File(std::uint32_t item);
    void Unfile(std::uint32_t item);
    // Counts the item's layer in, or out of, its level (kLevels for the oversized list).
    void CountLayer(const Item& item, int delta);
    void JoinLayerList(std::uint32_t item);
    void LeaveLayerList(std::uint32_t item);

    float _cellSize;
    float _inverseCellSizes[kLevels];
    std::vector<Item> _items;
    std::vector<std::uint32_t> _filed;  // every filed item
    std::vector<std::uint32_t> _oversized;
    std::vector<std::uint32_t> _byLayer[32];  // filed items by layer, in no particular order
    std::uint32_t _layersPresent = 0;         // layers with filed items
    int _levelCounts[kLevels] = {};
    // Items per layer on each level, the oversized list last, and the layers present.
    int _layerCounts[kLevels + 1][32] = {};
    std::uint32_t _levelLayers[kLevels + 1] = {};
    // Covers every item of a level: grown as items come, recomputed when the next query needs
    // it after as many items left as are filed.
    mutable Aabb _levelBounds[kLevels];
    mutable bool _levelBoundsStale[kLevels] = {};
    mutable Aabb _bounds;
    mutable bool _boundsStale = false;
    std::size_t _removalsSinceBounds = 0;
    std::vector<Slot> _table;  // open addressing, a power of two long
    std::vector<std::vector<std::uint32_t>> _buckets;
    std::vector<std::uint64_t> _occupied;  // a bit per hash of every cell in the table
};

}  // namespace engine
