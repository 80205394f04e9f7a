#pragma once
// The copy of a subscriber list that one send walks. Short lists, the common case, are copied
// onto the stack so a send allocates nothing.

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include "foundation/events/event_callback.h"

namespace Core {

class SubscriberSnapshot {
  public:
    explicit SubscriberSnapshot(const std::vector<EventCallback>& list) : _size(list.size()) {
        if (_size <= kInline) {
            if (_size > 0) {
                std::memcpy(static_cast<void*>(_inline), list.data(),
                            _size * sizeof(EventCallback));
            }
            _data = reinterpret_cast<const EventCallback*>(_inline);
        } else {
            _spill = list;
            _data = _spill.data();
        }
    }
    SubscriberSnapshot(const SubscriberSnapshot&) = delete;
    SubscriberSnapshot& operator=(const SubscriberSnapshot&) = delete;

    const EventCallback* begin() const { return _data; }
    const EventCallback* end() const { return _data + _size; }

  private:
    static constexpr std::size_t kInline = 16;

    alignas(EventCallback) std::byte _inline[kInline * sizeof(EventCallback)];
    std::vector<EventCallback> _spill;
    const EventCallback* _data = nullptr;
    std::size_t _size;
};

}  // namespace Core
