#pragma once
// A subscriber of the bus: a receiver with one of its member functions (or a free function),
// together with the parameter list that function declares. A send reaches a callback only when
// its argument types are that parameter list. Two callbacks are equal when receiver and
// operation are, so a component unsubscribes with a callback built anew.
// A callback neither owns nor watches its receiver: receivers unsubscribe before they go
// (the listener base does so when it is disabled).

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace Core {

// Identifies a parameter list; const and references are ignored, so a handler taking
// `const std::string&` fits a send of a std::string.
using EventSignature = const void*;

namespace detail {
template <class... P>
struct SignatureTag {
    static constexpr char tag = 0;
};
template <class... P>
struct TypeList {};
}  // namespace detail

template <class... P>
constexpr EventSignature SignatureOf() {
    return &detail::SignatureTag<std::remove_cvref_t<P>...>::tag;
}

// The parameter list of a form written as a function type, void(int coinsToAdd, bool save),
// or of a handler's operation; const and references are dropped so lists compare as types.
template <class Op>
struct OperationTraits;
template <class... P>
struct OperationTraits<void(P...)> {
    using Params = detail::TypeList<std::remove_cvref_t<P>...>;
    static constexpr EventSignature signature = SignatureOf<P...>();
};
template <class... P>
struct OperationTraits<void (*)(P...)> : OperationTraits<void(P...)> {};
template <class... P>
struct OperationTraits<void (*)(P...) noexcept> : OperationTraits<void(P...)> {};
template <class C, class... P>
struct OperationTraits<void (C::*)(P...)> : OperationTraits<void(P...)> {
    using Class = C;
};
template <class C, class... P>
struct OperationTraits<void (C::*)(P...) const> : OperationTraits<void(P...)> {
    using Class = const C;
};
template <class C, class... P>
struct OperationTraits<void (C::*)(P...) noexcept> : OperationTraits<void(P...)> {
    using Class = C;
};
template <class C, class... P>
struct OperationTraits<void (C::*)(P...) const noexcept> : OperationTraits<void(P...)> {
    using Class = const C;
};

// One send's arguments: their parameter list and pointers to the sender's values in order.
struct EventArguments {
    EventSignature signature;
    void* const* values;
};

class EventCallback {
  public:
    // The empty callback; the bus skips it.
    EventCallback() = default;

    // `receiver->*operation`; an empty callback when the receiver is null.
    template <class R, class Op>
    requires std::is_member_function_pointer_v<Op>
    static EventCallback Bind(R* receiver, Op operation) {
        using Class = typename OperationTraits<Op>::Class;
        static_assert(std::is_convertible_v<R*, Class*>, "the receiver must have the operation");
        EventCallback callback;
        if (receiver == nullptr) {
            return callback;
        }
        Class* typed = receiver;
        callback._receiver = const_cast<void*>(static_cast<const void*>(typed));
        callback.Store(operation, &InvokeOperation<Class, Op>);
        return callback;
    }
    template <class Fn>
    requires std::is_function_v<std::remove_pointer_t<Fn>>
    static EventCallback Bind(Fn function) {
        EventCallback callback;
        callback.Store(function, &InvokeOperation<void, Fn>);
        return callback;
    }

    bool empty() const { return _invoke == nullptr; }
    EventSignature signature() const { return _signature; }
    bool Fits(const EventArguments& args) const { return args.signature == _signature; }
    // Only for arguments that fit; see Fits.
    void Invoke(const EventArguments& args) const { _invoke(*this, args.values); }

    friend bool operator==(const EventCallback& a, const EventCallback& b) {
        return a._receiver == b._receiver && a._invoke == b._invoke && a._operation == b._operation;
    }

  private:
    using Invoker = void (*)(const EventCallback&, void* const*);

    template <class Op>
    void Store(Op operation, Invoker invoke) {
        static_assert(sizeof(Op) <= sizeof(_operation));
        std::memcpy(_operation.data(), &operation, sizeof(Op));
        _invoke = invoke;
        _signature = OperationTraits<Op>::signature;
    }

    template <class Class, class Op>
    static void InvokeOperation(const EventCallback& self, void* const* values) {
        Op operation;
        std::memcpy(&operation, self._operation.data(), sizeof(Op));
        Call<Class>(self._receiver, operation, values, typename OperationTraits<Op>::Params{},
                    std::make_index_sequence<ArityOf(typename OperationTraits<Op>::Params{})>{});
    }

    template <class... P>
    static constexpr std::size_t ArityOf(detail::TypeList<P...>) {
        return sizeof...(P);
    }

    // Each value is an lvalue of the parameter's own type, so value, const-reference and
    // reference parameters (request records) all bind to the sender's object.
    template <class Class, class Op, class... P, std::size_t... I>
    static void Call(void* receiver, Op operation, [[maybe_unused]] void* const* values,
                     detail::TypeList<P...>, std::index_sequence<I...>) {
        if constexpr (std::is_void_v<Class>) {
            operation(*static_cast<P*>(values[I])...);
        } else {
            (static_cast<Class*>(receiver)->*operation)(*static_cast<P*>(values[I])...);
        }
    }

    void* _receiver = nullptr;
    std::array<std::byte, 16> _operation{};
    Invoker _invoke = nullptr;
    EventSignature _signature = nullptr;
};

static_assert(std::is_trivially_copyable_v<EventCallback>,
              "dispatch copies subscriber lists byte for byte");

// Pointers to a send's values, for EventArguments.
template <class T>
void* ErasedAddress(T& value) {
    return const_cast<void*>(static_cast<const void*>(std::addressof(value)));
}

}  // namespace Core
