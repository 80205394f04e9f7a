#pragma once
// Level loading: the game manager starts the current progression's level on this request.

#include "foundation/events/typed_event.h"

namespace Core::Events::LevelEvents {

MORVANE_TYPED_EVENT(VN_Events_Level_LoadCurrentProgressionEvent, "Core.Events.LevelEvents", void());

// Declared for later features; nothing in the game sends or handles them yet.
MORVANE_TYPED_EVENT(VN_Events_Level_LevelStartedEvent, "Core.Events.LevelEvents", void());
MORVANE_TYPED_EVENT(VN_Events_Level_LevelEndedEvent, "Core.Events.LevelEvents", void());

}  // namespace Core::Events::LevelEvents
