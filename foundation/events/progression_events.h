#pragma once
// Progression: advancing to the next level, and asking for the current level index.

#include "foundation/events/event_args.h"
#include "foundation/events/typed_event.h"

namespace Core::Events::ProgressionEvents {

MORVANE_TYPED_EVENT(VN_Events_Progression_ProgressionEvent, "Core.Events.ProgressionEvents",
                    void());

}  // namespace Core::Events::ProgressionEvents

namespace Core::Events {

// Request: the progression manager fills in levelIndex.
MORVANE_TYPED_EVENT(VN_Events_Progression_ProgressionStatusEvent, "Core.Events",
                    void(ProgressionStatusEventArgs& eventArgs));

}  // namespace Core::Events
