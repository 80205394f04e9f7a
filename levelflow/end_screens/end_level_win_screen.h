#pragma once
// The win screen: the stars, the level's coins as the reward, "2X" for a rewarded ad and "no
// thanks" (an interstitial first unless a rewarded ad was already watched in this run of end
// screens); then the coins fly into the counter, are banked, and the queue goes on.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "levelflow/end_screens/end_screen.h"
#include "levelflow/end_screens/stars_ui_data.h"
#include "platform/callback_list.h"
#include "platform/object.h"
#include "ui/ui_element.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class TextGraphic;
}  // namespace engine

namespace BaseProject::UI::EndScreensManagement {

class VN_UI_StarsUI;

class VN_UI_EndLevelWinScreen : public ::Core::UISystem::VN_UISystem_UIElement,
                                public VN_UI_IEndScreen {
  public:
    static constexpr const char* kClaimLocation = "Click for ClaimX2";
    static constexpr const char* kNoThanksInterstitial = "EndLevelScreenNoThanksButton";

    // Authored.
    engine::Ref<engine::GameObject> EndLevelCanvas;
    // Each child is one coin that flies.
    engine::Ref<engine::GameObject> Coins;
    engine::Ref<engine::GameObject> CoinsDestination;
    engine::Ref<engine::TextGraphic> CoinCounter;
    engine::Ref<VN_UI_StarsUI> starsUI;
    engine::Ref<engine::TextGraphic> NumberOfCoinsLabel;
    engine::Ref<engine::Animator> EndLevelUiAnimator;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> noThanksButton;

    // The banked coins when the screen opened: the counter's flight starts there.
    std::int32_t NumberOfCurrentCoins = 0;
    std::int32_t NumberOfCoinsToAdd = 0;

    virtual void Init(StarsUiData starsUiData, std::int32_t NumberOfCoins);
    void ShowEndScreen() override {}
    void ConnectEndAction(VN_UI_EndAction action) override;

    // The authored click listeners of the continue and no-thanks buttons.
    void OnClick2X();
    void Get2XGold();
    void OnClickNoThanks();
    // A triple reward the game does not offer yet (no button calls it): the reward shown is
    // three times the level's coins and the screen goes on as a decline, paying only the coins
    // the coin manager holds.
    void OnClick3X();
    void FlyingCoinsCode(std::function<void()> action);
    void OnClickReload();

    std::size_t ConnectedEndActions() const { return _onClickEvent.size(); }

  private:
    std::vector<VN_UI_EndAction> _onClickEvent;
};

}  // namespace BaseProject::UI::EndScreensManagement
