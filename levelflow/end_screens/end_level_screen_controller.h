#pragma once
// The screen shown when a level is won: it queues the win screen and whatever else the level
// earned, shows them one after the other, and asks for the next level when the last is done.

#include "levelflow/end_screens/end_screen_processor.h"
#include "platform/object.h"
#include "ui/ui_screen.h"

namespace Core::UISystem {
class VN_UI_RateUsButton;
}

namespace BaseProject::UnlockScreenSystem {
class VN_UnlockScreenSystem_UnlockScreenControllerWithLoadingData;
class VN_UnlockScreenSystem_UnlockScreenControllerWithoutLoading;
}  // namespace BaseProject::UnlockScreenSystem

namespace BaseProject::UI::EndScreensManagement {

class VN_UI_EndLevelWinScreen;

class VN_UI_EndLevelScreenController : public ::Core::UISystem::VN_UISystem_UIScreen {
  public:
    // Authored.
    engine::Ref<VN_UI_EndLevelWinScreen> endLevelWinScreen;
    // The item earned over levels and the items granted at one level; each may be absent.
    engine::Ref<UnlockScreenSystem::VN_UnlockScreenSystem_UnlockScreenControllerWithLoadingData>
        unlockScreenController;
    engine::Ref<UnlockScreenSystem::VN_UnlockScreenSystem_UnlockScreenControllerWithoutLoading>
        unlockScreenControllerWithoutLoading;
    // The end-of-day screen; any component that is a VN_UI_IEndScreen. May be absent.
    engine::Ref<engine::Component> endDayScreen;
    engine::Ref<::Core::UISystem::VN_UI_RateUsButton> rateUsButton;

    // Stars for the next win screen; back to 3 once used.
    inline static int NumberOfStars = 3;
    // 1 star up to 33 percent, 2 below 80, else 3.
    static void SetGameEndStarNumber(float accuracy);

    // Builds the queue afresh each time the screen opens and shows its first screen.
    void OnEnable() override;

    const EndScreenProcessor& endScreenProcessor() const { return _endScreenProcessor; }

  private:
    void QueueWinScreen();
    void QueueUnlockScreens(int level);
    void HideUnlockBar();
    void QueueDayScreen(int level);
    void AttachRateUs(int level);
    static void LoadNextLevel();

    EndScreenProcessor _endScreenProcessor;
};

}  // namespace BaseProject::UI::EndScreensManagement
