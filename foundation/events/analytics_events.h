/*
 * Declares the events that report level starts, level ends, level-ups and design measurements,
 * each with a single parameter list that a handler has to match.
 */
#pragma once
// Level and design events for the analytics manager.

#include <string>

#include "foundation/events/design_event_type.h"
#include "foundation/events/typed_event.h"

namespace Core::Events {

MORVANE_TYPED_EVENT(VN_Events_Analytics_StartLevel, "Core.Events", void(int CurrentLevel));
MORVANE_TYPED_EVENT(VN_Events_Analytics_EndLevel, "Core.Events", void(int CurrentLevel));
MORVANE_TYPED_EVENT(VN_Events_Analytics_LevelUp, "Core.Events", void(int nextLevelIndex));
// A handler may take the name as a const reference, since signatures ignore const and references.
MORVANE_TYPED_EVENT(VN_Events_Analytics_SetDesignEvent, "Core.Events",
                    void(BaseProject::SDK::DesignEventType type, std::string name, float value));

}  // namespace Core::Events
