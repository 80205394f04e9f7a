#pragma once
// Holds one object of a class derived from Base, inline when it fits in Size bytes and on the
// heap otherwise. Tween slots keep their value track in one, so most tweens allocate nothing.

#include <cstddef>
#include <new>
#include <utility>

namespace engine::tween_detail {

template <class Base, std::size_t Size>
class InlineBox {
  public:
    InlineBox() = default;
    InlineBox(const InlineBox&) = delete;
    InlineBox& operator=(const InlineBox&) = delete;
    ~InlineBox() { Reset(); }

    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        Reset();
        T* object;
        if constexpr (sizeof(T) <= Size && alignof(T) <= alignof(std::max_align_t)) {
            object = ::new (static_cast<void*>(_storage)) T(std::forward<Args>(args)...);
            _onHeap = false;
        } else {
            object = new T(std::forward<Args>(args)...);
            _onHeap = true;
        }
        _object = object;
        return *object;
    }
    Base* get() const { return _object; }
    void Reset() {
        if (!_object) {
            return;
        }
        if (_onHeap) {
            delete _object;
        } else {
            _object->~Base();
        }
        _object = nullptr;
    }

  private:
    // The pointer first: the object usually follows in the same cache line.
    Base* _object = nullptr;
    bool _onHeap = false;
    alignas(std::max_align_t) unsigned char _storage[Size];
};

}  // namespace engine::tween_detail
