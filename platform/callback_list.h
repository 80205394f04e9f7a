#pragma once
// Ordered lists of callbacks (a button's clicks, an upgrade's purchases, a gesture's taps).
// Duplicates are allowed; a callback equals another when both name the same receiver and
// member operation, so a freshly made callback removes the one added before. Invoking runs
// over a copy, so callbacks may add or remove callbacks while it runs; a callback whose
// receiver (a scene object) has been destroyed is skipped instead of called.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/object.h"

namespace engine {

template <class... Args>
class CallbackList {
  public:
    // Calls receiver->method(args...).
    template <class R>
    void AddListener(R* receiver, void (R::*method)(Args...)) {
        _entries.push_back(
            Entry{receiver, KeyOf(method), LivenessOf(receiver),
                  [receiver, method](Args... args) { (receiver->*method)(args...); }});
    }
    // A callback with no receiver; `key` identifies it for removal (nullptr: never equal).
    void AddListener(std::function<void(Args...)> call, const void* key = nullptr) {
        _entries.push_back(Entry{key, {}, nullptr, std::move(call)});
    }
    // Removes the first callback equal to (receiver, method).
    template <class R>
    void RemoveListener(R* receiver, void (R::*method)(Args...)) {
        RemoveFirst(receiver, KeyOf(method));
    }
    void RemoveListener(const void* key) { RemoveFirst(key, {}); }
    // Whether a callback equal to (receiver, method) is in the list.
    template <class R>
    bool Contains(R* receiver, void (R::*method)(Args...)) const {
        MethodKey key = KeyOf(method);
        for (const Entry& entry : _entries) {
            if (entry.receiver == receiver && entry.method == key) {
                return true;
            }
        }
        return false;
    }
    void RemoveAllListeners() { _entries.clear(); }

    void Invoke(Args... args) const {
        if (_entries.empty()) {
            return;
        }
        std::vector<Entry> snapshot = _entries;
        for (const Entry& entry : snapshot) {
            if (entry.liveness && !entry.liveness->alive) {
                continue;
            }
            entry.call(args...);
        }
    }
    std::size_t count() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

  private:
    // Member pointers compared by their bytes; all of ours fit in two words.
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Entry {
        const void* receiver;
        MethodKey method;
        std::shared_ptr<const Liveness> liveness;
        std::function<void(Args...)> call;
    };
    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey), "member pointer too large");
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    template <class R>
    static std::shared_ptr<const Liveness> LivenessOf(R* receiver) {
        if constexpr (std::is_base_of_v<Object, R>) {
            return receiver ? receiver->liveness() : nullptr;
        } else {
            return nullptr;
        }
    }
    void RemoveFirst(const void* receiver, const MethodKey& method) {
        if (!receiver) {
            return;
        }
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (it->receiver == receiver && it->method == method) {
                _entries.erase(it);
                return;
            }
        }
    }
    std::vector<Entry> _entries;
};

}  // namespace engine
