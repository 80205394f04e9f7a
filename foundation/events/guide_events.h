#pragma once
// Requests to the guide: play a gesture at a screen point, or show an instruction line.

#include <functional>

#include "foundation/events/guide_types.h"
#include "foundation/events/typed_event.h"
#include "platform/math.h"

namespace Core::Events::Guides {

MORVANE_TYPED_EVENT(VN_Events_SetGuideEvent, "Core.Events.Guides",
                    void(Core::Guides::TypeOfGuide typeOfGuide, engine::Vec2 position, float size,
                         bool setDotsEnabled));
MORVANE_TYPED_EVENT(VN_Events_SetInstructionEvent, "Core.Events.Guides",
                    void(Core::Guides::InstructionType typeOfInstruction,
                         std::function<void()> action, float duration));

}  // namespace Core::Events::Guides
