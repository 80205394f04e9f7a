#pragma once
// The base of every feedback kind: a component that answers to an authored id. It registers
// with the feedback manager while it is enabled, so only enabled feedbacks play.

#include <string>

#include "foundation/events/event_listener.h"

namespace Core::FeedbackSystem {

class VN_FeedbackSystem_FeedbackBase : public VN_EventSystem_EventListener {
  public:
    std::string feedbackId;

    // Register with the manager (made on first use) and leave it again; overrides call these.
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

    virtual void Play() {}
    virtual void Play(const std::string& /*textName*/) {}
};

}  // namespace Core::FeedbackSystem
