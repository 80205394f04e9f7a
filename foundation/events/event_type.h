#pragma once
// The identity under which the bus files its subscribers: one object per typed-event class
// (and per key of the untyped front), compared by address. Its name is what the bus writes
// to the log when a handler fails.

#include <string_view>

namespace Core {

struct EventType {
    // For a typed event its full class name with namespace ("Core.Events.VN_Events_...").
    std::string_view fullName;
};

// The identity of the typed-event class E, which declares its full class name as kFullName.
template <class E>
inline constexpr EventType kEventTypeOf{E::kFullName};

}  // namespace Core
