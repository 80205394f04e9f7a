#pragma once
// Callback lists for UI events (a button's onClick). A listener made from a receiver and a
// member operation compares equal to any other made from the same pair, so a fresh one removes
// the one added earlier; a listener made from a function object equals only its own copies.
// A receiver that is a scene object is watched: once it is destroyed its listener does nothing.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/object.h"

namespace engine {

template <class... Args>
class Listener {
  public:
    // The receiver may be of a class derived from the one that declares the member.
    template <class R, class C>
    requires std::is_base_of_v<C, R> Listener(R* receiver, void (C::*member)(Args...))
        : _call([receiver, member](Args... args) { (receiver->*member)(args...); }) {
        Identify<C>(receiver, member);
    }
    template <class R, class C>
    requires std::is_base_of_v<C, R> Listener(R* receiver, void (C::*member)(Args...) const)
        : _call([receiver, member](Args... args) { (receiver->*member)(args...); }) {
        Identify<C>(receiver, member);
    }
    template <class F>
    requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, Listener>)
        Listener(F function)
        : _call(std::move(function)), _serial(NextSerial()) {}

    void operator()(Args... args) const {
        if (_receiverLiveness && !_receiverLiveness->alive) {
            return;
        }
        _call(args...);
    }

    friend bool operator==(const Listener& a, const Listener& b) {
        return a._receiver == b._receiver && a._serial == b._serial &&
               a._receiverType == b._receiverType && a._member == b._member;
    }

  private:
    template <class C, class R, class M>
    void Identify(R* receiver, M member) {
        static_assert(sizeof(M) <= sizeof(_member), "member pointer larger than expected");
        _receiver = static_cast<const C*>(receiver);
        _receiverType = std::type_index(typeid(C));
        std::memcpy(_member.data(), &member, sizeof(M));
        if constexpr (std::is_base_of_v<Object, R>) {
            if (receiver) {
                _receiverLiveness = receiver->liveness();
            }
        }
    }
    static std::uint64_t NextSerial() {
        static std::uint64_t next = 0;
        return ++next;
    }

    std::function<void(Args...)> _call;
    const void* _receiver = nullptr;
    std::type_index _receiverType = std::type_index(typeid(void));
    std::array<unsigned char, 2 * sizeof(void*)> _member{};
    std::uint64_t _serial = 0;
    std::shared_ptr<const Liveness> _receiverLiveness;
};

// Ordered; the same listener may be added twice and then runs twice.
template <class... Args>
class ListenerList {
  public:
    void AddListener(Listener<Args...> listener) { _listeners.push_back(std::move(listener)); }
    template <class R, class M>
    void AddListener(R* receiver, M member) {
        AddListener(Listener<Args...>(receiver, member));
    }
    // Removes every listener equal to `listener`.
    void RemoveListener(const Listener<Args...>& listener) { std::erase(_listeners, listener); }
    template <class R, class M>
    void RemoveListener(R* receiver, M member) {
        RemoveListener(Listener<Args...>(receiver, member));
    }
    void RemoveAllListeners() { _listeners.clear(); }
    int GetListenerCount() const { return static_cast<int>(_listeners.size()); }

    // Runs the listeners in order over a copy, so listeners may add or remove listeners.
    void Invoke(Args... args) const {
        std::vector<Listener<Args...>> copy = _listeners;
        for (const auto& listener : copy) {
            listener(args...);
        }
    }

  private:
    std::vector<Listener<Args...>> _listeners;
};

}  // namespace engine
