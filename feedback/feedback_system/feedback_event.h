#pragma once
// Announces a feedback moment by kind, with an optional extra text and a duration in seconds.
// Nothing in the game sends or handles it yet.

#include <string>

#include "feedback/feedback_system/feedback_type.h"
#include "foundation/events/typed_event.h"

namespace Core::Events {

MORVANE_TYPED_EVENT(VN_Events_Feedback_FeedbackEvent, "Core.Events",
                    void(Core::FeedbackSystem::FeedbackType type),
                    void(Core::FeedbackSystem::FeedbackType type, std::string extra,
                         float duration));

}  // namespace Core::Events
