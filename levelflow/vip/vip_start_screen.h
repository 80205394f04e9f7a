#pragma once
// The screen a VIP level opens on: a page per VIP type whose play button starts the level
// through a rewarded ad, and a skip button that passes it by. Both switch off at the first
// press, so a second press while the next level fades in does nothing.

#include <string>
#include <vector>

#include "levelflow/vip/vip_level_data.h"
#include "platform/callback_list.h"
#include "platform/object.h"
#include "ui/ui_screen.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace BaseProject::VipLevels {

class VN_VipLevels_VipLevelsUISkipButton;

class VN_VipLevels_VipStartScreen : public ::Core::UISystem::VN_UISystem_UIScreen {
  public:
    static constexpr const char* kPlayButtonLocation = "VipLevelPlayButton";
    static constexpr int kPlayCoins = 100;

    struct VipStartScreenData {
        VipLevelType vipLevelType = VipLevelType::Frost;
        engine::Ref<engine::GameObject> screen;
        engine::Ref<engine::Button> rvButton;
    };

    std::vector<VipStartScreenData> vipStartScreensData;
    // Authored: switched off with the play buttons.
    engine::Ref<VN_VipLevels_VipLevelsUISkipButton> skipButton;

    // The VIP start state picks the page through this.
    inline static engine::CallbackList<VipLevelType> SetWinScreenType;
    // Raised when the VIP level's rewarded ad pays out.
    inline static engine::CallbackList<> VipLevelAccepted;

    // The page shown, or nullptr.
    const VipStartScreenData* CurrentStartScreen() const;

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnScreenSet() override;
    void OnDisable() override;

    // The last page of the type; every other page off.
    void SetScreenType(VipLevelType type);
    void SetCurrentStartScreen(int page);
    void DeactivateScreen(int page);
    void DeactivateCurrentScreen();
    void OnRVButtonClicked();
    std::string GetAdsEventName() const;

    // The play buttons and the skip button stop taking presses (the first press of either).
    void SwitchOffButtons();

  private:
    void SendImpression();

    int _current = -1;
};

}  // namespace BaseProject::VipLevels
