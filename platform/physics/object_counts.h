#pragma once
// How many of something each scene object carries (here: registered rigid bodies), in one flat
// table: pooled pieces come back by the hundred, and a node allocated per body would be a
// hitch. An object counted down to nothing keeps its place until a newcomer needs it.
#include <cstdint>
#include <vector>

namespace engine {

class ObjectCounts {
  public:
    ObjectCounts();
    void Add(const void* object);
    void Remove(const void* object);
    bool Contains(const void* object) const;

  private:
    struct Slot {
        const void* object = nullptr;  // null: never used
        int count = 0;
    };
    std::size_t Find(const void* object) const;  // its slot, or the empty one it would take
    void Grow();

    std::vector<Slot> _slots;  // a power of two long, at most half used
    std::size_t _used = 0;
};

}  // namespace engine
