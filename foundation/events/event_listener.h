#pragma once
// Components that listen to the bus: a listener receives events exactly while it is enabled.
// Subclasses override the two operations with one Subscribe / Unsubscribe per handled event
// and form. A component with another base implements the interface and calls the two
// operations at points of its own choosing.

#include "platform/component.h"

namespace Core {

class VN_EventSystem_IEventSubscriber {
  public:
    virtual ~VN_EventSystem_IEventSubscriber() = default;
    virtual void SubscribeEvents() = 0;
    virtual void UnsubscribeEvents() = 0;
};

class VN_EventSystem_EventListener : public engine::Component,
                                     public VN_EventSystem_IEventSubscriber {
  public:
    void SubscribeEvents() override {}
    void UnsubscribeEvents() override {}

    // Overrides of these two call the base first.
    void OnEnable() override { SubscribeEvents(); }
    void OnDisable() override { UnsubscribeEvents(); }
};

}  // namespace Core
