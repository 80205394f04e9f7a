#pragma once
// The event bus: one ordered list of subscriber callbacks per event key. Sends are
// synchronous and walk a copy of the list in subscription order, so handlers may subscribe,
// unsubscribe and send while a send runs. A handler that throws is logged under the event's
// name and the exception reaches the sender; later subscribers miss that send.
// Game code reaches the bus through the typed events, not through this class.

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/events/event_callback.h"
#include "foundation/events/event_type.h"
#include "foundation/singleton.h"

namespace Core {

class VN_EventSystem_Mediator : public VN_Patterns_SingletonMono<VN_EventSystem_Mediator> {
  public:
    static constexpr std::string_view kFullTypeName = "Core.VN_EventSystem_Mediator";

    // Appends the callback to the key's list (duplicates allowed), creating the entry.
    void Subscribe(const EventCallback& callback, const EventType& eventType);
    // Removes the first callback equal to `callback`; nothing when there is none.
    void Unsubscribe(const EventCallback& callback, const EventType& eventType);
    // Calls every callback of the key that fits the arguments, in subscription order.
    void SendEvent(const EventType& eventType, const EventArguments& args);

    // Callbacks filed under the key (empty ones included); 0 when it has no entry.
    std::size_t SubscriberCount(const EventType& eventType) const;
    // Callbacks filed under every key together (a leak check across scene loads).
    std::size_t TotalSubscriberCount() const;

    void SetUpInstance() override;
    void OnDisable() override;

  private:
    void CreateNewEventType(const EventType& eventType);
    // The key's list, or nullptr when it has none. Sends come in runs of one key (a cut pays
    // piece after piece), so the last key looked up is remembered; lists never move in the
    // map and are only dropped all together.
    std::vector<EventCallback>* ListOf(const EventType& eventType);

    std::unordered_map<const EventType*, std::vector<EventCallback>> _eventsDictionary;
    const EventType* _lastType = nullptr;
    std::vector<EventCallback>* _lastList = nullptr;
};

}  // namespace Core
