/*
 * Files callbacks in a map from event identity to an ordered list, and delivers each send to the
 * callbacks that fit its arguments. Sending and unsubscribing look the list up through a one-entry
 * cache, which stays valid because single entries are never erased, even when their list runs
 * empty. Subscribing goes to the map directly and creates the entry on first use.
 */
#include "foundation/events/mediator.h"

#include <algorithm>

#include "foundation/events/subscriber_snapshot.h"
#include "platform/debug.h"

namespace Core {

void VN_EventSystem_Mediator::SetUpInstance() {
    // The cache points into the map, so it is reset together with it; otherwise the next lookup of
    // the remembered key would return a destroyed list.
    _eventsDictionary.clear();
    _lastType = nullptr;
    _lastList = nullptr;
}

std::vector<EventCallback>* VN_EventSystem_Mediator::ListOf(const EventType& eventType) {
    if (_lastType == &eventType) {
        return _lastList;
    }
    auto found = _eventsDictionary.find(&eventType);
    // A miss is not remembered, so a key first subscribed later is found by the next lookup.
    if (found == _eventsDictionary.end()) {
        return nullptr;
    }
    _lastType = &eventType;
    _lastList = &found->second;
    return _lastList;
}

void VN_EventSystem_Mediator::OnDisable() {
    // From now on unsubscribing finds no bus and builds none, so listeners torn down after
    // the bus still go quietly. A losing duplicate must not empty the winner's slot.
    if (!IsDuplicate()) {
        set_Instance(nullptr);
    }
}

void VN_EventSystem_Mediator::CreateNewEventType(const EventType& eventType) {
    // An entry that already exists keeps its list, as try_emplace then does nothing.
    _eventsDictionary.try_emplace(&eventType);
}

void VN_EventSystem_Mediator::Subscribe(const EventCallback& callback, const EventType& eventType) {
    auto found = _eventsDictionary.find(&eventType);
    if (found == _eventsDictionary.end()) {
        CreateNewEventType(eventType);
        found = _eventsDictionary.find(&eventType);
    }
    found->second.push_back(callback);
}

void VN_EventSystem_Mediator::Unsubscribe(const EventCallback& callback,
                                          const EventType& eventType) {
    std::vector<EventCallback>* found = ListOf(eventType);
    if (!found) {
        return;
    }
    std::vector<EventCallback>& list = *found;
    auto first = std::find(list.begin(), list.end(), callback);
    // One call undoes one Subscribe: a callback filed twice still receives events after the first
    // removal. Erasing keeps the order of the rest.
    if (first != list.end()) {
        list.erase(first);
    }
}

void VN_EventSystem_Mediator::SendEvent(const EventType& eventType, const EventArguments& args) {
    const std::vector<EventCallback>* list = ListOf(eventType);
    if (!list || list->empty()) {
        return;
    }
    // Handlers may change the list, or destroy this bus: walk a copy and touch nothing else.
    const SubscriberSnapshot snapshot(*list);
    // The snapshot fixes who is called: with A and B filed, a C that A subscribes waits for the
    // next send, and a B that A unsubscribes is still called in this one.
    try {
        for (const EventCallback& callback : snapshot) {
            if (!callback.empty() && callback.Fits(args)) {
                callback.Invoke(args);
            }
        }
    } catch (...) {
        Debug::LogError(eventType.fullName);
        throw;
    }
}

std::size_t VN_EventSystem_Mediator::SubscriberCount(const EventType& eventType) const {
    // Searches the map itself, since ListOf updates the cache and cannot be called from a const
    // method.
    auto found = _eventsDictionary.find(&eventType);
    return found == _eventsDictionary.end() ? 0 : found->second.size();
}

std::size_t VN_EventSystem_Mediator::TotalSubscriberCount() const {
    std::size_t total = 0;
    for (const auto& [key, callbacks] : _eventsDictionary) {
        total += callbacks.size();
    }
    return total;
}

}  // namespace Core
