/*
 * Switches a screen's object on and off as the manager announces codes, each screen acting only on
 * its own. Reopening the current code therefore turns the object off, then on, and runs
 * OnScreenSet again.
 */
#include "ui/ui_screen.h"

#include "platform/game_object.h"
#include "ui/ui_manager.h"

namespace Core::UISystem {

void VN_UISystem_UIScreen::ConnectTo(VN_UISystem_UIManager& uiManager) {
    uiManager.ScreenOpened.AddListener(this, &VN_UISystem_UIScreen::OnScreenOpened);
    uiManager.ScreenClosed.AddListener(this, &VN_UISystem_UIScreen::OnScreenClosed);
}

void VN_UISystem_UIScreen::OnScreenOpened(ScreenCode screens) {
    if (screens != screenCode) {
        return;
    }
    gameObject()->SetActive(true);
    OnScreenSet();
}

void VN_UISystem_UIScreen::OnScreenClosed(ScreenCode screens) {
    if (screens == screenCode) {
        gameObject()->SetActive(false);
    }
}

}  // namespace Core::UISystem
