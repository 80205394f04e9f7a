/*
 * Handles a tap on the skip button in three steps: block further taps, record the level as played
 * together with the core's step, then ask for the current progression to load.
 */
#include "levelflow/vip/vip_levels_ui_skip_button.h"

#include "foundation/events/level_events.h"
#include "foundation/progression/progression_manager.h"
#include "foundation/progression/requested_core.h"
#include "foundation/saves/save_group.h"
#include "levelflow/vip/vip_level_data_provider.h"
#include "levelflow/vip/vip_start_screen.h"
#include "platform/game_object.h"

namespace BaseProject::VipLevels {

void VN_VipLevels_VipLevelsUISkipButton::OnClick() {
    // Buttons go first, so a second tap cannot record and step again. Under a start screen its
    // play buttons are blocked too; elsewhere only this button is.
    if (auto* screen = gameObject()->GetComponentInParent<VN_VipLevels_VipStartScreen>(true)) {
        screen->SwitchOffButtons();
    } else if (engine::Button* button = Button()) {
        button->set_interactable(false);
    }
    auto* progression = ::Core::VN_ProgressionSystem_ProgressionManager::Instance();
    {
        // The played record and the VIP core's step: both or neither survive a crash.
        ::Core::SaveGroup together;
        // The main progression is read before the step below, so the record gets the value at
        // which the level was offered. The inner braces close the save group before the load event
        // is sent.
        VN_VipLevels_VipLevelDataProvider::Instance()->AddPlayedVipLevel(
            progression->MainProgression());
        progression->MakeProgressionForCore(::Core::VN_ProgressionSystem_RequestedCore::Name());
    }
    ::Core::Events::LevelEvents::VN_Events_Level_LoadCurrentProgressionEvent::Send();
}

}  // namespace BaseProject::VipLevels
