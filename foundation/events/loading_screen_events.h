#pragma once
// The loading screen of a core change: set it up, and (for later features) report progress.

#include "foundation/events/typed_event.h"

namespace Core::Events::LoadingScreenEvents {

MORVANE_TYPED_EVENT(VN_Events_LoadingScreen_InitializeLoadingScreenEvent,
                    "Core.Events.LoadingScreenEvents", void());

// Declared for later features; nothing in the game sends or handles it yet.
MORVANE_TYPED_EVENT(VN_Events_LoadingScreen_ProgressLoadingScreenEvent,
                    "Core.Events.LoadingScreenEvents", void(float ratio));

}  // namespace Core::Events::LoadingScreenEvents
