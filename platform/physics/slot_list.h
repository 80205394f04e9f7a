#pragma once
// An ordered list of slot numbers that holds its first few in place. Almost every body carries
// one collider: its list then needs no allocation when the body comes (pooled pieces come by
// the hundred) and sits beside the body's own fields, where the step reads it.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class SlotList {
  public:
    SlotList() = default;
    SlotList(const SlotList&) = delete;
    SlotList& operator=(const SlotList&) = delete;
    SlotList(SlotList&& other) noexcept { *this = std::move(other); }
    SlotList& operator=(SlotList&& other) noexcept {
        std::copy(other._inline, other._inline + kInline, _inline);
        _size = other._size;
        _spill = std::move(other._spill);
        _data = other.Spilled() ? _spill.data() : _inline;
        other._size = 0;
        other._spill.clear();
        other._data = other._inline;
        return *this;
    }

    // Read where the items are kept now, as cheaply as a vector's.
    const std::uint32_t* begin() const { return _data; }
    const std::uint32_t* end() const { return _data + _size; }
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
        _data = _spill.data();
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
            _data = _inline;
        }
    }
    // Empties the list; room taken for a long one is kept.
    void clear() {
        _size = 0;
        _spill.clear();
        _data = _inline;
    }

  private:
    static constexpr std::uint32_t kInline = 3;
    bool Spilled() const { return _size > kInline; }

    std::uint32_t* _data = _inline;  // _inline, or the spill's items while it is in use
    std::uint32_t _inline[kInline] = {};
    std::uint32_t _size = 0;
    std::vector<std::uint32_t> _spill;  // the whole list while it is longer than kInline
};

}  // namespace engine
