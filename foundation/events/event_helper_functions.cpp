/*
 * Forwards the static bus operations to the single mediator instance. The argument order changes
 * on the way for subscribing and unsubscribing: callers name the event first, the mediator takes
 * the callback first.
 */
#include "foundation/events/event_helper_functions.h"

#include "foundation/events/mediator.h"

namespace Core {

void VN_EventSystem_EventHelperFunctions::Subscribe(const EventType& eventType,
                                                    const EventCallback& callback) {
    VN_EventSystem_Mediator::Instance()->Subscribe(callback, eventType);
}

void VN_EventSystem_EventHelperFunctions::Unsubscribe(const EventType& eventType,
                                                      const EventCallback& callback) {
    // Checked before Instance(), which would build a bus; without one there is no list to remove
    // from.
    if (VN_EventSystem_Mediator::IsNull()) {
        return;
    }
    VN_EventSystem_Mediator::Instance()->Unsubscribe(callback, eventType);
}

void VN_EventSystem_EventHelperFunctions::Send(const EventType& eventType,
                                               const EventArguments& args) {
    VN_EventSystem_Mediator::Instance()->SendEvent(eventType, args);
}

}  // namespace Core
