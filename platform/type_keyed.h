#pragma once
// A set of owned objects keyed by their static type: the engine's subsystems (physics world,
// tween manager, UI event system, ...) and the backend's services (haptics, audio output, ...)
// live in such sets, so each one plugs in without the engine knowing it.
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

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
            if (entry.type == std::type_index(typeid(T))) {
                return static_cast<T*>(entry.object.get());
            }
        }
        return nullptr;
    }
    // Stores `object` as the entry of type T, replacing (and destroying) an earlier one.
    template <class T>
    T& Put(std::unique_ptr<T> object) {
        T* raw = object.get();
        Erase(std::type_index(typeid(T)));
        _entries.push_back(Entry{std::type_index(typeid(T)), std::unique_ptr<void, void (*)(void*)>(
                                                                 object.release(), [](void* p) {
                                                                     delete static_cast<T*>(p);
                                                                 })});
        return *raw;
    }
    void Clear() {
        while (!_entries.empty()) {
            _entries.pop_back();
        }
    }

  private:
    struct Entry {
        std::type_index type;
        std::unique_ptr<void, void (*)(void*)> object;
    };
    void Erase(std::type_index type) {
        std::erase_if(_entries, [type](const Entry& e) { return e.type == type; });
    }
    std::vector<Entry> _entries;
};

}  // namespace engine
