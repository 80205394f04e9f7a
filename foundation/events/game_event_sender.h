#pragma once
// The untyped front of the bus: the same three operations keyed by a name or a number instead
// of a typed-event class. A name and a number are different keys even when they read alike.
// Arguments are copied in; pass a request record as std::ref(record) to read its answer.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/events/event_callback.h"
#include "foundation/events/event_helper_functions.h"
#include "foundation/events/event_type.h"

namespace Core {

class GameEventId {
  public:
    GameEventId(std::string_view name) : _text(name), _isNumber(false) {}
    GameEventId(const char* name) : _text(name), _isNumber(false) {}
    GameEventId(const std::string& name) : _text(name), _isNumber(false) {}
    GameEventId(long long number) : _text(std::to_string(number)), _isNumber(true) {}
    GameEventId(int number) : GameEventId(static_cast<long long>(number)) {}

    // The key's identity on the bus; the same for equal ids for the whole run.
    const EventType& type() const;

  private:
    std::string _text;
    bool _isNumber;
};

class VN_EventSystem_GameEventSender {
  public:
    template <class... A>
    static void Send(const GameEventId& eventID, A... args) {
        void* values[sizeof...(A) + 1] = {ErasedAddress(Unwrap(args))..., nullptr};
        EventArguments arguments{SignatureOf<typename Unwrapped<A>::type...>(), values};
        VN_EventSystem_EventHelperFunctions::Send(eventID.type(), arguments);
    }
    static void Subscribe(const GameEventId& eventID, const EventCallback& callback) {
        VN_EventSystem_EventHelperFunctions::Subscribe(eventID.type(), callback);
    }
    static void Unsubscribe(const GameEventId& eventID, const EventCallback& callback) {
        VN_EventSystem_EventHelperFunctions::Unsubscribe(eventID.type(), callback);
    }

  private:
    template <class A>
    struct Unwrapped {
        using type = A;
    };
    template <class T>
    struct Unwrapped<std::reference_wrapper<T>> {
        using type = T;
    };
    template <class A>
    static A& Unwrap(A& value) {
        return value;
    }
    template <class T>
    static T& Unwrap(std::reference_wrapper<T>& value) {
        return value.get();
    }
};

}  // namespace Core
