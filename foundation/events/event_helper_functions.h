#pragma once
// The three bus operations on an event key. Subscribing and sending build the bus on first
// use; unsubscribing never does, so listeners disabled while the scene is torn down after the
// bus went neither fail nor bring a new bus into being.

#include "foundation/events/event_callback.h"
#include "foundation/events/event_type.h"

namespace Core {

class VN_EventSystem_EventHelperFunctions {
  public:
    static void Subscribe(const EventType& eventType, const EventCallback& callback);
    static void Unsubscribe(const EventType& eventType, const EventCallback& callback);
    static void Send(const EventType& eventType, const EventArguments& args);
};

}  // namespace Core
