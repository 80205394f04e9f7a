#include "platform/physics/spatial_grid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kMinCellSize = 1e-3f;

std::uint64_t Mix(std::uint64_t key) {
    key ^= key >> 31;
    key *= 0x9E3779B97F4A7C15ull;
    key ^= key >> 29;
    return key;
}

void EraseValue(std::vector<std::uint32_t>& list, std::uint32_t value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) {
        *it = list.back();
        list.pop_back();
    }
}
}  // namespace

SpatialGrid::SpatialGrid(float cellSize) {
    _cellSize = std::max(cellSize, kMinCellSize);
    _inverseCellSize = 1.0f / _cellSize;
    _table.resize(256);
}

void SpatialGrid::SetCellSize(float cellSize) {
    std::vector<std::uint32_t> filed;
    for (std::uint32_t i = 0; i < _items.size(); ++i) {
        if (_items[i].filed) {
            filed.push_back(i);
        }
    }
    for (std::uint32_t item : filed) {
        Unfile(item);
    }
    _cellSize = std::max(cellSize, kMinCellSize);
    _inverseCellSize = 1.0f / _cellSize;
    for (std::uint32_t item : filed) {
        File(item);
    }
}

SpatialGrid::CellRange SpatialGrid::RangeOf(const Aabb& box) const {
    // Clamped so a stray huge box cannot overflow the cell numbers.
    auto cell = [this](float v) {
        return static_cast<int>(std::clamp(std::floor(v * _inverseCellSize), -1.0e6f, 1.0e6f));
    };
    CellRange r;
    r.min[0] = cell(box.min.x);
    r.min[1] = cell(box.min.y);
    r.min[2] = cell(box.min.z);
    r.max[0] = cell(box.max.x);
    r.max[1] = cell(box.max.y);
    r.max[2] = cell(box.max.z);
    return r;
}

std::uint64_t SpatialGrid::Key(int x, int y, int z) {
    constexpr std::uint64_t mask = (1ull << 21) - 1;
    return ((static_cast<std::uint64_t>(x) & mask) << 42) |
           ((static_cast<std::uint64_t>(y) & mask) << 21) | (static_cast<std::uint64_t>(z) & mask);
}

int SpatialGrid::BucketOf(std::uint64_t key) const {
    std::size_t mask = _table.size() - 1;
    for (std::size_t i = Mix(key) & mask;; i = (i + 1) & mask) {
        const Slot& slot = _table[i];
        if (!slot.used) {
            return -1;
        }
        if (slot.key == key) {
            return static_cast<int>(slot.bucket);
        }
    }
}

std::vector<std::uint32_t>& SpatialGrid::FindOrAdd(std::uint64_t key) {
    if ((_buckets.size() + 1) * 2 > _table.size()) {
        Grow();
    }
    std::size_t mask = _table.size() - 1;
    for (std::size_t i = Mix(key) & mask;; i = (i + 1) & mask) {
        Slot& slot = _table[i];
        if (!slot.used) {
            // Cells are never taken out of the table: the scene's extent bounds their number.
            slot = {key, static_cast<std::uint32_t>(_buckets.size()), true};
            _buckets.emplace_back();
            return _buckets.back();
        }
        if (slot.key == key) {
            return _buckets[slot.bucket];
        }
    }
}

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

void SpatialGrid::File(std::uint32_t item) {
    Item& it = _items[item];
    it.range = RangeOf(it.box);
    it.filed = true;
    it.oversized = it.range.CellCount() > kMaxItemCells;
    ++_count;
    if (it.oversized) {
        _oversized.push_back(item);
        return;
    }
    const CellRange r = it.range;
    for (int x = r.min[0]; x <= r.max[0]; ++x) {
        for (int y = r.min[1]; y <= r.max[1]; ++y) {
            for (int z = r.min[2]; z <= r.max[2]; ++z) {
                FindOrAdd(Key(x, y, z)).push_back(item);
            }
        }
    }
}

void SpatialGrid::Unfile(std::uint32_t item) {
    Item& it = _items[item];
    it.filed = false;
    --_count;
    if (it.oversized) {
        EraseValue(_oversized, item);
        return;
    }
    const CellRange r = it.range;
    for (int x = r.min[0]; x <= r.max[0]; ++x) {
        for (int y = r.min[1]; y <= r.max[1]; ++y) {
            for (int z = r.min[2]; z <= r.max[2]; ++z) {
                EraseValue(_buckets[BucketOf(Key(x, y, z))], item);
            }
        }
    }
}

void SpatialGrid::Insert(std::uint32_t item, const Aabb& box) {
    if (item >= _items.size()) {
        _items.resize(item + 1);
    }
    if (_items[item].filed) {
        Move(item, box);
        return;
    }
    _items[item].box = box;
    File(item);
}

void SpatialGrid::Move(std::uint32_t item, const Aabb& box) {
    Item& it = _items[item];
    if (RangeOf(box) == it.range) {
        it.box = box;
        return;
    }
    Unfile(item);
    _items[item].box = box;
    File(item);
}

void SpatialGrid::Remove(std::uint32_t item) {
    if (Contains(item)) {
        Unfile(item);
    }
}

}  // namespace engine
