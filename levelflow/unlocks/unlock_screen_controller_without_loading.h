#pragma once
// The items granted outright at one level: the win-screen controller queues this controller
// once per item of the level, and each showing presents the next of them.

#include <vector>

#include "levelflow/end_screens/end_screen.h"
#include "levelflow/unlocks/unlock_pictures.h"
#include "levelflow/unlocks/unlock_tables.h"
#include "platform/component.h"
#include "platform/object.h"

namespace BaseProject::UnlockScreenSystem {

class VN_UnlockScreenSystem_UnlockItemsScreen;

class VN_UnlockScreenSystem_UnlockScreenControllerWithoutLoading
    : public engine::Component,
      public UI::EndScreensManagement::VN_UI_IEndScreen {
  public:
    engine::Ref<VN_UnlockScreenSystem_UnlockItemsScreen> unlockItemsScreen;
    UnlockPictures pictures;
    // Set by the win-screen controller before queuing: the next unlock to show, the level.
    int _currentUnlock = 0;
    int _level = 0;

    // The current funnel's items granted at `level`, in table order.
    static std::vector<VN_UnlockScreenSystem_UnlockScreenData> GetUnlocks(int level);

    // Presents the unlock at _currentUnlock and moves on to the next; a level without unlocks
    // logs an error and never reports done.
    void ShowEndScreen() override;
    void ConnectEndAction(UI::EndScreensManagement::VN_UI_EndAction action) override;
};

}  // namespace BaseProject::UnlockScreenSystem
