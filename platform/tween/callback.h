/*
 * Any callable is hidden behind a static table of three functions: invoke, move and destroy.
 * Construction places the callable in the storage, or on the heap with its pointer in the storage,
 * and picks the matching table, so the other methods treat both cases alike. A null _ops means
 * empty. Calling does not check for that, so test a callback that may be empty before calling it.
 */
#pragma once
// A move-only `void()` callable for tween callbacks. Captures of up to 48 bytes live inline, so
// making, storing and replacing callbacks does not allocate in the common case.

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

class Callback {
  public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class F, class D = std::decay_t<F>>
    requires(!std::is_same_v<D, Callback> && std::is_invocable_v<D&>) Callback(F&& f) {
        // A null function pointer or an empty std::function makes an empty Callback, so the bool
        // test tells the truth about what it was given.
        if constexpr (std::is_pointer_v<D> || std::is_same_v<D, std::function<void()>>) {
            if (!f) {
                return;
            }
        }
        Emplace<D>(std::forward<F>(f));
    }
    Callback(Callback&& other) noexcept { TakeFrom(other); }
    Callback& operator=(Callback&& other) noexcept {
        // Without this check, moving a callback onto itself would destroy the callable before
        // taking it.
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    Callback(const Callback&) = delete;
    Callback& operator=(const Callback&) = delete;
    ~Callback() { Reset(); }

    explicit operator bool() const { return _ops != nullptr; }
    void operator()() { _ops->invoke(_storage); }
    void Reset() {
        if (_ops) {
            _ops->destroy(_storage);
            _ops = nullptr;
        }
    }

  private:
    static constexpr std::size_t kInlineBytes = 48;
    struct Ops {
        void (*invoke)(void*);
        void (*move)(void* from, void* to);
        void (*destroy)(void*);
    };
    // Moves are noexcept, so a type whose own move may throw goes on the heap, where just its
    // pointer is moved. So does a capture over the limit, such as one of 56 bytes.
    template <class D>
    static constexpr bool kFitsInline =
        sizeof(D) <= kInlineBytes &&
        alignof(D) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<D>;

    template <class D, class F>
    void Emplace(F&& f) {
        if constexpr (kFitsInline<D>) {
            ::new (static_cast<void*>(_storage)) D(std::forward<F>(f));
            static constexpr Ops ops{[](void* p) { (*static_cast<D*>(p))(); },
                                     [](void* from, void* to) {
                                         ::new (to) D(std::move(*static_cast<D*>(from)));
                                         // Moving also ends the source object's life, so the
                                         // source must not be destroyed again afterwards.
                                         static_cast<D*>(from)->~D();
                                     },
                                     [](void* p) { static_cast<D*>(p)->~D(); }};
            _ops = &ops;
        } else {
            ::new (static_cast<void*>(_storage)) D*(new D(std::forward<F>(f)));
            // Here the storage holds a pointer: a move copies it and the object stays where it is,
            // so pointers into the captures remain valid.
            static constexpr Ops ops{
                [](void* p) { (**static_cast<D**>(p))(); },
                [](void* from, void* to) { ::new (to) D*(*static_cast<D**>(from)); },
                [](void* p) { delete *static_cast<D**>(p); }};
            _ops = &ops;
        }
    }
    // Expects this callback to be empty, as it overwrites the storage. Clearing other._ops without
    // calling destroy hands over ownership; leaving it set would destroy the callable twice.
    void TakeFrom(Callback& other) {
        if (other._ops) {
            other._ops->move(other._storage, _storage);
            _ops = other._ops;
            other._ops = nullptr;
        }
    }

    // Left uninitialised; its bytes mean something only while _ops is set.
    alignas(std::max_align_t) unsigned char _storage[kInlineBytes];
    const Ops* _ops = nullptr;
};

}  // namespace engine
