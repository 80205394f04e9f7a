/*
 * Turns clicks into one load event that carries no arguments, so next-level and restart requests
 * look alike to the receiver, and neither changes the progression here.
 */
#include "ui/widgets/level_buttons.h"

#include "foundation/events/level_events.h"

namespace Core::UISystem {

using Events::LevelEvents::VN_Events_Level_LoadCurrentProgressionEvent;

void VN_UIComponents_LevelButton::SendLoadNextLevelEvent() {
    VN_Events_Level_LoadCurrentProgressionEvent::Send();
}

void VN_UIComponents_LevelButton::SendRestartLevelEvent() {
    VN_Events_Level_LoadCurrentProgressionEvent::Send();
}

void VN_UIComponents_LoadCurrentProgressionButton::OnClick() {
    VN_Events_Level_LoadCurrentProgressionEvent::Send();
}

}  // namespace Core::UISystem
