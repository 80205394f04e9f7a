#pragma once
// An ordered list of slot numbers that holds its first few in place. Almost every body carries
// one collider: its list then needs no allocation when the body comes (pooled pieces come by
// the hundred) and sits beside the body's own fields, where the step reads it.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

class SlotList {
  public:
    const std::uint32_t* begin() const { return Spilled() ? _spill.data() : _inline; }
    const std::uint32_t* end() const { return begin() + _size; }
    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }

    void push_back(std::uint32_t slot) {
        if (_size < kInline) {
            _inline[_size++] = slot;
            return;
        }
        if (_size == kInline) {
            _spill.assign(_inline, _inline + kInline);
        }
        _spill.push_back(slot);
        ++_size;
    }
    // Takes every `slot` out, keeping the order of the rest.
    void erase(std::uint32_t slot) {
        if (!Spilled()) {
            std::uint32_t* last = std::remove(_inline, _inline + _size, slot);
            _size = static_cast<std::uint32_t>(last - _inline);
            return;
        }
        std::erase(_spill, slot);
        _size = static_cast<std::uint32_t>(_spill.size());
        if (_size <= kInline) {
            std::copy(_spill.begin(), _spill.end(), _inline);
            _spill.clear();
        }
    }
    // Empties the list; room taken for a long one is kept.
    void clear() {
        _size = 0;
        _spill.clear();
    }

  private:
    static constexpr std::uint32_t kInline = 3;
    bool Spilled() const { return _size > kInline; }

    std::uint32_t _inline[kInline] = {};
    std::uint32_t _size = 0;
    std::vector<std::uint32_t> _spill;  // the whole list while it is longer than kInline
};

}  // namespace engine
