#pragma once
// A set of owned objects keyed by their static type: the engine's subsystems (physics world,
// tween manager, UI event system, ...) and the backend's services (haptics, audio output, ...)
// live in such sets, so each one plugs in without the engine knowing it.
#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace type_keyed_detail {
// A small number per type in the whole program, handed out on first use: lookups happen many
// times a frame (every tween made, every body switched), so they index a table instead of
// walking the entries.
inline std::size_t NextTypeIndex() {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}
template <class T>
std::size_t TypeIndex() {
    static const std::size_t index = NextTypeIndex();
    return index;
}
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
        std::size_t type = type_keyed_detail::TypeIndex<T>();
        return type < _byType.size() ? static_cast<T*>(_byType[type]) : nullptr;
    }
    // Stores `object` as the entry of type T, replacing (and destroying) an earlier one.
    template <class T>
    T& Put(std::unique_ptr<T> object) {
        T* raw = object.get();
        std::size_t type = type_keyed_detail::TypeIndex<T>();
        Erase(type);
        _entries.push_back(
            Entry{type, std::unique_ptr<void, void (*)(void*)>(
                            object.release(), [](void* p) { delete static_cast<T*>(p); })});
        if (_byType.size() <= type) {
            _byType.resize(type + 1, nullptr);
        }
        _byType[type] = raw;
        return *raw;
    }
    void Clear() {
        while (!_entries.empty()) {
            // Out of the set before it goes, as an entry being destroyed is not found.
            Entry last = std::move(_entries.back());
            _entries.pop_back();
            _byType[last.type] = nullptr;
        }
    }

  private:
    struct Entry {
        std::size_t type;
        std::unique_ptr<void, void (*)(void*)> object;
    };
    void Erase(std::size_t type) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (it->type == type) {
                Entry old = std::move(*it);
                _entries.erase(it);
                _byType[type] = nullptr;
                return;
            }
        }
    }
    std::vector<Entry> _entries;  // in the order they were put, which destruction reverses
    std::vector<void*> _byType;   // the entry of each type by its number; nullptr if none
};

}  // namespace engine
