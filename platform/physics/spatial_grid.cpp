/*
 * Files boxes by centre into hashed grid cells, on several levels of growing cell size, with a
 * separate list for boxes too large for every level. File and Unfile do the bookkeeping that
 * insertion, moving, removal and resizing share: each filed item sits in the filed list, one layer
 * list, and one bucket or the oversized list, and remembers its index in each. Those indices make
 * removal a swap with the last entry, so list order is not kept. Bounds grow at once but shrink
 * lazily, through stale flags.
 */
#include "platform/physics/spatial_grid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kMinCellSize = 1e-3f;
// Cell numbers are kept within 20 bits each way.
constexpr float kMaxCell = 500000;

// Folds high bits into low ones and back, since the hash is used at both ends: low bits choose the
// table slot, top bits the occupancy bit.
std::uint64_t Mix(std::uint64_t key) {
    key ^= key >> 31;
    key *= 0x9E3779B97F4A7C15ull;
    key ^= key >> 29;
    return key;
}
}  // namespace

SpatialGrid::SpatialGrid(float cellSize) {
    // The size must stay a power of two, because probing wraps with size - 1 as a mask; Grow keeps
    // this by doubling.
    _table.resize(256);
    _occupied.assign((1u << kOccupancyBits) / 64, 0);
    SetCellSize(cellSize);
}

void SpatialGrid::SetCellSize(float cellSize) {
    // A copy, because Unfile and File both change _filed while the loops run. Levels and cells
    // depend on the cell size, so every item is filed anew.
    std::vector<std::uint32_t> filed = _filed;
    for (std::uint32_t item : filed) {
        Unfile(item);
    }
    _cellSize = std::max(cellSize, kMinCellSize);
    float size = _cellSize;
    for (float& inverse : _inverseCellSizes) {
        inverse = 1.0f / size;
        size *= kLevelGrowth;
    }
    for (std::uint32_t item : filed) {
        File(item);
    }
}

void SpatialGrid::Reserve(std::size_t items) {
    _items.reserve(items);
    _filed.reserve(items);
    // Plans for about four items per cell. For 4000 items that is 1000 cells, and a table of 256
    // doubles to 4096, the first size not below 3000.
    const std::size_t cells = items / 4;
    _buckets.reserve(cells);
    std::size_t tableSize = _table.size();
    while (tableSize < cells * 3) {
        tableSize *= 2;
    }
    while (_table.size() < tableSize) {
        Grow();
    }
}

// Picks the finest level whose cell is at least as wide as the box's longest side. With cells of
// 2, a box with extents of 1 has a reach of 2 and still fits.
int SpatialGrid::LevelOf(const Aabb& box) const {
    Vec3 e = box.extents();
    float reach = std::max({e.x, e.y, e.z}) * 2;
    for (int level = 0; level < kLevels; ++level) {
        // Half a cell on each side of the centre's cell covers the whole item.
        if (reach * _inverseCellSizes[level] <= 1) {
            return level;
        }
    }
    return kOversized;
}

int SpatialGrid::CellOf(float v, int level) const {
    // Clamping comes before the cast, since converting a float outside int's range is undefined.
    float scaled = std::clamp(v * _inverseCellSizes[level], -kMaxCell, kMaxCell);
    if (scaled != scaled) {
        scaled = 0;  // NaN
    }
    int i = static_cast<int>(scaled);
    // The cast rounds toward zero, so negatives need a step down to get the floor: -0.5 casts to 0
    // and becomes cell -1.
    return scaled < static_cast<float>(i) ? i - 1 : i;
}

// Items are filed by centre and may stick out half a cell, so the query widens by that much. With
// cells of 2, a box from 0 to 1 looks at -1 to 2, which is cells -1 to 1.
SpatialGrid::Range SpatialGrid::QueryRange(const Aabb& box, int level) const {
    float half = 0.5f / _inverseCellSizes[level];
    return {{CellOf(box.min.x - half, level), CellOf(box.min.y - half, level),
             CellOf(box.min.z - half, level)},
            {CellOf(box.max.x + half, level), CellOf(box.max.y + half, level),
             CellOf(box.max.z + half, level)}};
}

// Packs the level above three 20-bit cell numbers. Masking keeps the low bits of a negative
// number, and the clamp to 500000 stays below 2^19 = 524288, so different cells cannot share a
// key.
std::uint64_t SpatialGrid::Key(int level, int x, int y, int z) {
    constexpr std::uint64_t mask = (1ull << 20) - 1;
    return (static_cast<std::uint64_t>(level) << 60) |
           ((static_cast<std::uint64_t>(x) & mask) << 40) |
           ((static_cast<std::uint64_t>(y) & mask) << 20) | (static_cast<std::uint64_t>(z) & mask);
}

int SpatialGrid::BucketOf(std::uint64_t key) const {
    std::uint64_t hash = Mix(key);
    std::uint64_t bit = hash >> (64 - kOccupancyBits);
    // A clear bit proves the cell was never added and saves the probe. A set bit may belong to
    // another key, so the table still decides.
    if ((_occupied[bit >> 6] & (1ull << (bit & 63))) == 0) {
        return -1;
    }
    std::size_t mask = _table.size() - 1;
    // Ends at the key or at a free slot; there is always a free one because the table is kept at
    // most a third full.
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = _table[i];
        if (!slot.used) {
            return -1;
        }
        if (slot.key == key) {
            return static_cast<int>(slot.bucket);
        }
    }
}

std::uint32_t SpatialGrid::FindOrAddBucket(std::uint64_t key) {
    // A table of 256 takes 85 buckets (85 * 3 = 255); with those in place the next call doubles
    // it, as 86 * 3 = 258.
    if ((_buckets.size() + 1) * 3 > _table.size()) {
        Grow();
    }
    std::uint64_t hash = Mix(key);
    std::size_t mask = _table.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = _table[i];
        if (!slot.used) {
            // Cells are never taken out of the table: the scene's extent bounds their number.
            std::uint64_t bit = hash >> (64 - kOccupancyBits);
            _occupied[bit >> 6] |= 1ull << (bit & 63);
            slot = {key, static_cast<std::uint32_t>(_buckets.size()), true};
            _buckets.emplace_back();
            return slot.bucket;
        }
        if (slot.key == key) {
            return slot.bucket;
        }
    }
}

// Slots are placed again because the mask changed. Bucket numbers travel with them, so items'
// stored buckets stay valid, and the occupancy bits do not depend on the table's size.
void SpatialGrid::Grow() {
    std::vector<Slot> old = std::move(_table);
    _table.assign(old.size() * 2, Slot{});
    std::size_t mask = _table.size() - 1;
    for (const Slot& slot : old) {
        if (!slot.used) {
            continue;
        }
        std::size_t i = Mix(slot.key) & mask;
        while (_table[i].used) {
            i = (i + 1) & mask;
        }
        _table[i] = slot;
    }
}

// Expects the item to be in _filed already: a count of 1 means it is alone, so its box replaces
// the old bounds. Stale bounds are left for RecomputeBounds.
void SpatialGrid::Grown(const Aabb& box) {
    if (!_boundsStale) {
        _bounds = _filed.size() == 1 ? box : _bounds.Union(box);
    }
}

void SpatialGrid::CountLayer(const Item& it, int delta) {
    // kOversized is -1 and cannot index the counts, so oversized items use the extra row after the
    // last level.
    int level = it.level == kOversized ? kLevels : it.level;
    int& count = _layerCounts[level][it.layer];
    count += delta;
    if (count == 0) {
        _levelLayers[level] &= ~(1u << it.layer);
    } else {
        _levelLayers[level] |= 1u << it.layer;
    }
}

void SpatialGrid::SetLayer(std::uint32_t item, int layer) {
    layer = std::clamp(layer, 0, 31);
    if (!Contains(item)) {
        if (item < _items.size()) {
            _items[item].layer = layer;
        }
        return;
    }
    // The item must leave under its old layer before the field changes, as both the count and the
    // list are found through it.
    CountLayer(_items[item], -1);
    LeaveLayerList(item);
    _items[item].layer = layer;
    JoinLayerList(item);
    CountLayer(_items[item], 1);
}

void SpatialGrid::JoinLayerList(std::uint32_t item) {
    Item& it = _items[item];
    auto& list = _byLayer[it.layer];
    it.layerIndex = static_cast<int>(list.size());
    list.push_back(item);
    _layersPresent |= 1u << it.layer;
}

void SpatialGrid::LeaveLayerList(std::uint32_t item) {
    Item& it = _items[item];
    auto& list = _byLayer[it.layer];
    std::uint32_t last = list.back();
    list[static_cast<std::size_t>(it.layerIndex)] = last;
    _items[last].layerIndex = it.layerIndex;
    list.pop_back();
    // Must follow the swap: if the item was itself the last entry, the swap has just written its
    // old index back.
    it.layerIndex = -1;
    if (list.empty()) {
        _layersPresent &= ~(1u << it.layer);
    }
}

// Orders two filed items by position in _filed while the grid is small, otherwise by level, cell
// x, y, z and place in the bucket: cell (1, 5, 0) precedes (2, 0, 0). Swap removals can change the
// order.
bool SpatialGrid::WalkedBefore(std::uint32_t a, std::uint32_t b) const {
    const Item& x = _items[a];
    const Item& y = _items[b];
    if (_filed.size() <= kBruteForceItems) {
        return x.filedIndex < y.filedIndex;
    }
    if (x.level != y.level) {
        return x.level < y.level;  // kOversized (-1) first
    }
    if (x.level != kOversized) {
        for (int axis = 0; axis < 3; ++axis) {
            if (x.cell[axis] != y.cell[axis]) {
                return x.cell[axis] < y.cell[axis];
            }
        }
    }
    return x.bucketIndex < y.bucketIndex;
}

void SpatialGrid::File(std::uint32_t item) {
    Item& it = _items[item];
    it.filedIndex = static_cast<int>(_filed.size());
    _filed.push_back(item);
    Grown(it.box);
    it.level = LevelOf(it.box);
    CountLayer(it, 1);
    JoinLayerList(item);
    if (it.level == kOversized) {
        it.bucketIndex = static_cast<int>(_oversized.size());
        _oversized.push_back(item);
        return;
    }
    Vec3 c = it.box.center();
    it.cell[0] = CellOf(c.x, it.level);
    it.cell[1] = CellOf(c.y, it.level);
    it.cell[2] = CellOf(c.z, it.level);
    it.key = Key(it.level, it.cell[0], it.cell[1], it.cell[2]);
    it.bucket = static_cast<int>(FindOrAddBucket(it.key));
    // Taken after FindOrAddBucket, which may append to _buckets and so invalidate earlier
    // references.
    auto& bucket = _buckets[static_cast<std::size_t>(it.bucket)];
    it.bucketIndex = static_cast<int>(bucket.size());
    bucket.push_back(item);
    Aabb& bounds = _levelBounds[it.level];
    bool first = _levelCounts[it.level]++ == 0;
    if (first) {
        // The level's bounds restart from this one box, so they are exact whatever the flag said
        // before.
        _levelBoundsStale[it.level] = false;
    }
    bounds = first ? it.box : bounds.Union(it.box);
}

void SpatialGrid::Unfile(std::uint32_t item) {
    Item& it = _items[item];
    auto take = [](std::vector<std::uint32_t>& list, int index) {
        std::uint32_t last = list.back();
        list[static_cast<std::size_t>(index)] = last;
        list.pop_back();
        return last;
    };
    CountLayer(it, -1);
    LeaveLayerList(item);
    if (it.level == kOversized) {
        // The entry swapped into the gap takes over the removed item's index; without this its own
        // later removal would take out the wrong entry.
        _items[take(_oversized, it.bucketIndex)].bucketIndex = it.bucketIndex;
    } else {
        auto& bucket = _buckets[static_cast<std::size_t>(it.bucket)];
        _items[take(bucket, it.bucketIndex)].bucketIndex = it.bucketIndex;
        --_levelCounts[it.level];
    }
    _items[take(_filed, it.filedIndex)].filedIndex = it.filedIndex;
    it.filedIndex = -1;
    // The bounds still cover every item left, only more loosely; they are made tight again
    // once as many items have left as are filed, so a query never pays for a whole pass
    // after each of many removals.
    if (++_removalsSinceBounds > _filed.size()) {
        // Starting with 20 items and a count of 0, the 11th removal gets here, as 11 exceeds the 9
        // left.
        _removalsSinceBounds = 0;
        _boundsStale = true;
        for (bool& stale : _levelBoundsStale) {
            stale = true;
        }
    }
}

// Scans all filed items and keeps those of this level. If there are none, the old box stays, and
// the next item filed there replaces it.
void SpatialGrid::RecomputeBounds(int level) const {
    bool any = false;
    for (std::uint32_t item : _filed) {
        const Item& it = _items[item];
        if (it.level == level) {
            _levelBounds[level] = any ? _levelBounds[level].Union(it.box) : it.box;
            any = true;
        }
    }
    _levelBoundsStale[level] = false;
}

void SpatialGrid::RecomputeBounds() const {
    for (std::size_t i = 0; i < _filed.size(); ++i) {
        const Aabb& box = _items[_filed[i]].box;
        _bounds = i == 0 ? box : _bounds.Union(box);
    }
    _boundsStale = false;
}

void SpatialGrid::Insert(std::uint32_t item, const Aabb& box, int layer) {
    if (item >= _items.size()) {
        _items.resize(item + 1);
    }
    // Inserting a filed item again updates its layer and box instead of filing it twice.
    if (Contains(item)) {
        SetLayer(item, layer);
        Move(item, box);
        return;
    }
    _items[item].box = box;
    _items[item].layer = std::clamp(layer, 0, 31);
    File(item);
}

// The item must already be filed. Staying in the same cell, or staying oversized, changes just the
// box and widens the bounds, with no list touched.
void SpatialGrid::Move(std::uint32_t item, const Aabb& box) {
    Item& it = _items[item];
    int level = LevelOf(box);
    if (level == it.level) {
        bool same = level == kOversized;
        if (!same) {
            Vec3 c = box.center();
            same = Key(level, CellOf(c.x, level), CellOf(c.y, level), CellOf(c.z, level)) == it.key;
        }
        if (same) {
            it.box = box;
            Grown(box);
            if (level != kOversized) {
                _levelBounds[level] = _levelBounds[level].Union(box);
            }
            return;
        }
    }
    Unfile(item);
    // Set between the two calls because File derives level and cell from the stored box, whereas
    // Unfile works from the stored indices.
    _items[item].box = box;
    File(item);
}

void SpatialGrid::Remove(std::uint32_t item) {
    if (Contains(item)) {
        Unfile(item);
    }
}

}  // namespace engine
