#pragma once
// A set of owned objects keyed by their static type: the engine's subsystems (physics world,
// tween manager, UI event system, ...) and the backend's services (haptics, audio output, ...)
// live in such sets, so each one plugs in without the engine knowing it.
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace type_keyed_detail {
// One address per type in the whole program (an inline variable), compared as a pointer:
// lookups happen every frame, and type names would be compared as strings.
template <class T>
inline constexpr char kKey = 0;
}  // namespace type_keyed_detail

class TypeKeyedSet {
  public:
    TypeKeyedSet() = default;
    TypeKeyedSet(TypeKeyedSet&&) noexcept = default;
    TypeKeyedSet& operator=(TypeKeyedSet&&) noexcept = default;
    // Destroys entries newest first, so later ones may use earlier ones while they go.
    ~TypeKeyedSet() { Clear(); }

    // The entry of type T, or nullptr.
    template <class T>
    T* Find() const {
        for (const Entry& entry : _entries) {
            if (entry.type == KeyOf<T>()) {
                return static_cast<T*>(entry.object.get());
            }
        }
        return nullptr;
    }
    // Stores `object` as the entry of type T, replacing (and destroying) an earlier one.
    template <class T>
    T& Put(std::unique_ptr<T> object) {
        T* raw = object.get();
        Erase(KeyOf<T>());
        _entries.push_back(
            Entry{KeyOf<T>(), std::unique_ptr<void, void (*)(void*)>(
                                  object.release(), [](void* p) { delete static_cast<T*>(p); })});
        return *raw;
    }
    void Clear() {
        while (!_entries.empty()) {
            _entries.pop_back();
        }
    }

  private:
    using Key = const char*;
    template <class T>
    static Key KeyOf() {
        return &type_keyed_detail::kKey<T>;
    }
    struct Entry {
        Key type;
        std::unique_ptr<void, void (*)(void*)> object;
    };
    void Erase(Key type) {
        std::erase_if(_entries, [type](const Entry& e) { return e.type == type; });
    }
    std::vector<Entry> _entries;
};

}  // namespace engine
