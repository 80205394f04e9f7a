#include "platform/physics/object_counts.h"

#include <utility>

namespace engine {

namespace {
std::size_t Mix(const void* object) {
    auto key = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object));
    key ^= key >> 31;
    key *= 0x9E3779B97F4A7C15ull;
    key ^= key >> 29;
    return static_cast<std::size_t>(key);
}
}  // namespace

// Room for four thousand objects from the start (128 KB): the cutting table holds a couple of
// thousand bodies, and growing the table in the middle of play would be a hitch of its own.
ObjectCounts::ObjectCounts() : _slots(8192) {}

std::size_t ObjectCounts::Find(const void* object) const {
    std::size_t mask = _slots.size() - 1;
    for (std::size_t i = Mix(object) & mask;; i = (i + 1) & mask) {
        if (_slots[i].object == object || _slots[i].object == nullptr) {
            return i;
        }
    }
}

void ObjectCounts::Add(const void* object) {
    // An object counted down to nothing gives its place to the next newcomer, so the table
    // grows with the objects counted at once, not with every object ever counted.
    constexpr std::size_t kNone = ~std::size_t{0};
    std::size_t mask = _slots.size() - 1;
    std::size_t free = kNone;
    std::size_t i = Mix(object) & mask;
    for (;; i = (i + 1) & mask) {
        Slot& slot = _slots[i];
        if (slot.object == object) {
            ++slot.count;
            return;
        }
        if (slot.object == nullptr) {
            break;
        }
        if (slot.count == 0 && free == kNone) {
            free = i;
        }
    }
    if (free != kNone) {
        _slots[free] = {object, 1};
        return;
    }
    if ((_used + 1) * 2 > _slots.size()) {
        Grow();
        i = Find(object);
    }
    _slots[i] = {object, 1};
    ++_used;
}

void ObjectCounts::Remove(const void* object) {
    std::size_t i = Find(object);
    if (_slots[i].object == object && _slots[i].count > 0) {
        --_slots[i].count;
    }
}

bool ObjectCounts::Contains(const void* object) const {
    const Slot& slot = _slots[Find(object)];
    return slot.object == object && slot.count > 0;
}

void ObjectCounts::Grow() {
    // Objects counted down to nothing are dropped here: they may be long gone.
    std::vector<Slot> old = std::move(_slots);
    std::size_t live = 0;
    for (const Slot& slot : old) {
        live += slot.count > 0;
    }
    std::size_t size = old.size();
    while ((live + 1) * 4 > size) {
        size *= 2;
    }
    _slots.assign(size, Slot{});
    _used = 0;
    for (const Slot& slot : old) {
        if (slot.count > 0) {
            _slots[Find(slot.object)] = slot;
            ++_used;
        }
    }
}

}  // namespace engine
