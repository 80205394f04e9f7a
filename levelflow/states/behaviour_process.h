#pragma once
// A state of a behaviour processor. The processor makes each state on a fresh scene object and
// calls SetProcessor, InitState, OnEnter, then SubscribeEvents; a switch away calls OnExit,
// then UnsubscribeEvents, and destroys the object.

#include "foundation/events/event_listener.h"
#include "platform/component.h"
#include "platform/object.h"

namespace Core::StateSystem {

class VN_StateSystem_BehaviourProcessor;

class VN_StateSystem_IBehaviourProcess : public VN_EventSystem_IEventSubscriber {
  public:
    virtual void InitState() = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void SetProcessor(VN_StateSystem_BehaviourProcessor* processor) = 0;
};

// The component base of every state. It never subscribes by itself (the processor does, once,
// after OnEnter); it unsubscribes whenever it is disabled, its object's destruction included.
class VN_StateSystem_BehaviourProcess : public engine::Component,
                                        public VN_StateSystem_IBehaviourProcess {
  public:
    // The host that made this state; empty once the host is gone.
    VN_StateSystem_BehaviourProcessor* BehaviourProcessor() const { return _processor.get(); }

    void SetProcessor(VN_StateSystem_BehaviourProcessor* processor) override;
    void SubscribeEvents() override {}
    void UnsubscribeEvents() override {}
    void OnDisable() override { UnsubscribeEvents(); }

  private:
    engine::Ref<VN_StateSystem_BehaviourProcessor> _processor;
};

}  // namespace Core::StateSystem
