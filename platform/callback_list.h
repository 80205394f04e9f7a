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
        Writable().push_back(
            Entry{receiver, KeyOf(method), LivenessOf(receiver), &CallMember<R>, {}});
    }
    // A callback with no receiver; `key` identifies it for removal (nullptr: never equal).
    void AddListener(std::function<void(Args...)> call, const void* key = nullptr) {
        Writable().push_back(Entry{key, {}, nullptr, &CallFunction, std::move(call)});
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
        for (const Entry& entry : Entries()) {
            if (entry.receiver == receiver && entry.method == key) {
                return true;
            }
        }
        return false;
    }
    void RemoveAllListeners() {
        if (_entries.use_count() > 1) {
            _entries.reset();  // whoever still reads the entries keeps them
        } else if (_entries) {
            _entries->clear();
        }
    }

    void Invoke(Args... args) const {
        if (empty()) {
            return;
        }
        // Holding the entries keeps them as they are: a change made by a callback copies them.
        const std::shared_ptr<std::vector<Entry>> held = _entries;
        for (const Entry& entry : *held) {
            if (entry.liveness && !entry.liveness->alive) {
                continue;
            }
            entry.invoke(entry, args...);
        }
    }
    std::size_t count() const { return _entries ? _entries->size() : 0; }
    bool empty() const { return count() == 0; }

  private:
    // Member pointers compared by their bytes; all of ours fit in two words.
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Entry;
    using Invoker = void (*)(const Entry&, Args...);
    // A member callback is its receiver and method alone, so adding one allocates nothing
    // beyond its place in the list; `call` is only for callbacks without a receiver.
    struct Entry {
        const void* receiver;
        MethodKey method;
        std::shared_ptr<const Liveness> liveness;
        Invoker invoke;
        std::function<void(Args...)> call;
    };
    template <class R>
    static void CallMember(const Entry& entry, Args... args) {
        void (R::*method)(Args...);
        std::memcpy(&method, entry.method.data(), sizeof(method));
        R* receiver = static_cast<R*>(const_cast<void*>(entry.receiver));
        (receiver->*method)(args...);
    }
    static void CallFunction(const Entry& entry, Args... args) { entry.call(args...); }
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
        const std::vector<Entry>& entries = Entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].receiver == receiver && entries[i].method == method) {
                std::vector<Entry>& writable = Writable();
                writable.erase(writable.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    const std::vector<Entry>& Entries() const {
        static const std::vector<Entry> kNone;
        return _entries ? *_entries : kNone;
    }
    // The entries, for a change: copied first when an invoke (or a copy of this list) still
    // reads them.
    std::vector<Entry>& Writable() {
        if (!_entries) {
            _entries = std::make_shared<std::vector<Entry>>();
        } else if (_entries.use_count() > 1) {
            _entries = std::make_shared<std::vector<Entry>>(*_entries);
        }
        return *_entries;
    }

    std::shared_ptr<std::vector<Entry>> _entries;
};

}  // namespace engine
