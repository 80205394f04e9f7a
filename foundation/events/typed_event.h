#pragma once
// The base of every typed event. An event class names itself and lists its forms, each a
// parameter list written as a function type:
//
//   MORVANE_TYPED_EVENT(VN_Events_Coin_AddCoinEvent, "Core.Events",
//                       void(int coinsToAdd, bool save));
//   VN_Events_Coin_AddCoinEvent::Send(5, true);
//   VN_Events_Coin_AddCoinEvent::Subscribe(this, &CoinManager::AddCoins);
//
// The class's identity is the bus key. All forms share the key; a subscriber is reached only
// by sends of its own form. Subscribing an operation whose parameters are none of the forms
// does not compile; Subscribe(EventCallback) takes a callback of any form.

#include <string_view>
#include <type_traits>

#include "foundation/events/event_callback.h"
#include "foundation/events/event_helper_functions.h"
#include "foundation/events/event_type.h"

namespace Core::Events {

// The empty base of typed events; it carries nothing.
class VN_Events_GameEvent {};

template <class Self, class Form>
class TypedEventForm;

// Send for one form: its parameters are copied in (references stay references, so request
// records come back filled in) and the handlers see the copies.
template <class Self, class... P>
class TypedEventForm<Self, void(P...)> {
  public:
    static void Send(P... args) {
        void* values[sizeof...(P) + 1] = {ErasedAddress(args)..., nullptr};
        VN_EventSystem_EventHelperFunctions::Send(kEventTypeOf<Self>,
                                                  EventArguments{SignatureOf<P...>(), values});
    }
};

template <class Self, class... Forms>
class TypedEvent : public VN_Events_GameEvent, public TypedEventForm<Self, Forms>... {
  public:
    // Typed events are keys, never objects.
    TypedEvent() = delete;

    using TypedEventForm<Self, Forms>::Send...;

    // True when the operation's parameters are one of the forms (const and references aside).
    template <class Op>
    static constexpr bool IsForm() {
        return (std::is_same_v<typename OperationTraits<Op>::Params,
                               typename OperationTraits<Forms>::Params> ||
                ...);
    }

    template <class R, class Op>
    requires(IsForm<Op>()) static void Subscribe(R* receiver, Op operation) {
        Subscribe(EventCallback::Bind(receiver, operation));
    }
    template <class R, class Op>
    requires(IsForm<Op>()) static void Unsubscribe(R* receiver, Op operation) {
        Unsubscribe(EventCallback::Bind(receiver, operation));
    }
    static void Subscribe(const EventCallback& callback) {
        VN_EventSystem_EventHelperFunctions::Subscribe(kEventTypeOf<Self>, callback);
    }
    static void Unsubscribe(const EventCallback& callback) {
        VN_EventSystem_EventHelperFunctions::Unsubscribe(kEventTypeOf<Self>, callback);
    }

    static constexpr const EventType& type() { return kEventTypeOf<Self>; }
};

}  // namespace Core::Events

// Declares the typed event `Name` in the current namespace, whose dotted name is `Namespace`,
// with the given forms. The full class name ("Core.Events.VN_Events_Coin_AddCoinEvent") is
// kFullName: the bus logs it when a handler fails.
#define MORVANE_TYPED_EVENT(Name, Namespace, ...)                          \
    class Name : public ::Core::Events::TypedEvent<Name, __VA_ARGS__> {    \
      public:                                                              \
        static constexpr std::string_view kFullName = Namespace "." #Name; \
    }
