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
        std::uint32_t count = other.Size();
        std::copy(other._inline, other._inline + kInline, _inline);
        _spill = std::move(other._spill);
        _data = count > kInline ? _spill.data() : _inline;
        _end = _data + count;
        other._spill.clear();
        other._data = other._end = other._inline;
        return *this;
    }

    // Two pointers, as a vector's: the step walks these lists for every body it moves.
    const std::uint32_t* begin() const { return _data; }
    const std::uint32_t* end() const { return _end; }
    std::size_t size() const { return Size(); }
    bool empty() const { return _end == _data; }

    void push_back(std::uint32_t slot) {
        std::uint32_t count = Size();
        if (count < kInline) {
            *_end++ = slot;
            return;
        }
        if (count == kInline) {
            _spill.assign(_inline, _inline + kInline);
        }
        _spill.push_back(slot);
        _data = _spill.data();
        _end = _data + _spill.size();
    }
    // Takes every `slot` out, keeping the order of the rest.
    void erase(std::uint32_t slot) {
        if (_data == _inline) {
            _end = std::remove(_inline, _end, slot);
            return;
        }
        std::erase(_spill, slot);
        if (_spill.size() <= kInline) {
            std::copy(_spill.begin(), _spill.end(), _inline);
            _data = _inline;
            _end = _inline + _spill.size();
            _spill.clear();
            return;
        }
        _data = _spill.data();
        _end = _data + _spill.size();
    }
    // Empties the list; room taken for a long one is kept.
    void clear() {
        _spill.clear();
        _data = _end = _inline;
    }

  private:
    static constexpr std::uint32_t kInline = 2;
    std::uint32_t Size() const { return static_cast<std::uint32_t>(_end - _data); }

    std::uint32_t _inline[kInline] = {};
    std::uint32_t* _data = _inline;  // _inline, or the spill's items while it is in use
    std::uint32_t* _end = _inline;
    std::vector<std::uint32_t> _spill;  // the whole list while it is longer than kInline
};

}  // namespace engine
