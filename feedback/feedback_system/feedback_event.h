#pragma once
// Announces a feedback moment by kind, with an optional extra text and a duration in seconds.
// Nothing in the game sends or handles it yet.

#include <string>

#include "feedback/feedback_system/feedback_type.h"
#include "foundation/events/typed_event.h"

namespace Core::Events {

MORVANE_TYPED_EVENT(VN_Events_Feedback_FeedbackEvent, "Core.Events",
                    void(Core::FeedbackSystem::FeedbackType feedbackType, float duration),
                    void(Core::FeedbackSystem::FeedbackType feedbackType,
                         std::string additionalString, float duration));

}  // namespace Core::Events
