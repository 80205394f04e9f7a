#pragma once
// Game and player milestones declared for later features; nothing in the game sends or
// handles them yet.

#include "foundation/events/typed_event.h"

namespace Core::Events::GameManagement {

MORVANE_TYPED_EVENT(VN_Events_Game_GameStartedEvent, "Core.Events.GameManagement", void());
MORVANE_TYPED_EVENT(VN_Events_Game_GameStartedPlayingEvent, "Core.Events.GameManagement", void());
MORVANE_TYPED_EVENT(VN_Events_Game_GamePlayingEndedEvent, "Core.Events.GameManagement", void());

}  // namespace Core::Events::GameManagement

namespace DefaultNamespace {

MORVANE_TYPED_EVENT(VN_Events_Player_PlayerWinEvent, "DefaultNamespace", void());
MORVANE_TYPED_EVENT(VN_Events_Player_PlayerLoseEvent, "DefaultNamespace", void());

}  // namespace DefaultNamespace
