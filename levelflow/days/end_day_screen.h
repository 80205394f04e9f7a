#pragma once
// The end of a day: "DAY n COMPLETE!" and a bonus of coins for watching a rewarded ad; the
// coins fly into the counter and are paid. Declining pays nothing and shows an interstitial,
// unless a rewarded ad was already watched in this run of end screens.

#include <cstdint>
#include <functional>
#include <vector>

#include "levelflow/end_screens/end_screen.h"
#include "platform/component.h"
#include "platform/object.h"

namespace engine {
class Button;
class GameObject;
class TextGraphic;
}  // namespace engine

namespace BaseProject::DaySystem::UI {

class VN_DaySystem_UI_EndDayScreen
    : public engine::Component,
      public BaseProject::UI::EndScreensManagement::VN_UI_IEndScreen {
  public:
    static constexpr const char* kClaimLocation = "EndDayClaimButton";
    static constexpr const char* kNoThanksInterstitial = "TipJarNoThanksButton";
    static constexpr const char* kTitleFormat = "DAY {0} \n COMPLETE!";

    // Each child is one coin that flies.
    engine::Ref<engine::GameObject> Coins;
    engine::Ref<engine::GameObject> CoinsDestination;
    engine::Ref<engine::TextGraphic> CoinCounter;
    // The banked coins when the screen opened.
    std::int32_t NumberOfCurrentCoins = 0;
    std::int32_t NumberOfCoinsToAdd = 250;
    engine::Ref<engine::TextGraphic> Title;
    engine::Ref<engine::TextGraphic> NumberOfCoinsLabel;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> noThanksButton;
    int dayNumber = 0;

    // Shows the day of the level just won (the day manager still holds it).
    void ShowEndScreen() override;
    void ConnectEndAction(BaseProject::UI::EndScreensManagement::VN_UI_EndAction action) override;
    virtual void Init(int day);

    // The continue button: a rewarded ad, and ShowCoins when it was watched.
    void OnCollectDayEndBonus();
    void ShowCoins();
    void OnClickNoThanks();
    void FlyingCoinsCode(std::function<void()> action);
    void OnClickReload();

    std::size_t ConnectedEndActions() const { return _onClickEvent.size(); }

  private:
    void SetButtonsInteractable(bool value);

    std::vector<BaseProject::UI::EndScreensManagement::VN_UI_EndAction> _onClickEvent;
};

}  // namespace BaseProject::DaySystem::UI
