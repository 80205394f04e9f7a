#pragma once
// What every choose-bar option button does whatever its option type: it is locked until a day
// or behind a rewarded advertisement (the unlock kept in the preference store), shows its lock
// and badge, asks for an interstitial before a pick, and shows the selection outline.

#include <string>
#include <vector>

#include "platform/object.h"
#include "sdk/ads/show_ads_button.h"
#include "ui/choose_bar/ichoose_bar.h"
#include "ui/ui_button.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Outline;
}  // namespace engine

namespace BaseProject::UI {

class VN_UIComponents_ChooseBarButtonBase : public ::Core::UISystem::VN_UIComponents_UIButton,
                                            public ::Core::UISystem::VN_UI_IShowAdsButton {
  public:
    // The day (numbered from 1) from which the option is free.
    int unlockAtDay = 1;
    // The option ignores the day: only an advertisement unlocks it.
    bool onlyAdsCanUnlock = false;
    bool showInterstitial = true;
    // The lock picture; its first text shows the lock text.
    engine::Ref<engine::GameObject> lock;
    engine::Ref<engine::GameObject> lockByAdsObject;
    // The locked button's attention animation; its own when not assigned.
    engine::Ref<engine::Animator> animator;
    // The bar among its ancestors, set by Init; nullptr when it has none.
    IChooseBar* uiChooseBar() const;
    int optionNumber = 0;
    // The selection highlight: alpha 1 when selected, 0 otherwise.
    engine::Ref<engine::Outline> outline;
    std::vector<engine::Ref<engine::Image>> itemImage;

    // Locked or unlocked as the day, the VIP level and the stored unlock say.
    void OnEnable() override;

    virtual void Init(int number);
    virtual bool IsUnlocked();
    virtual void RvFailedAction() {}
    virtual void BeforeAdsAction() {}
    virtual void SetLocked();
    virtual void SetRewardedAdImpression();
    virtual void SetUnlocked();
    virtual void SetLock(bool Lockbool);
    // Another option (or this one) was picked: the highlight goes.
    virtual void SomeOptionSelecetd();
    virtual bool IsUnlockedByAds();
    virtual void OnRewarded();
    // The advertisement location, and with GetID the key of the stored unlock.
    virtual std::string GetEventName() const = 0;
    std::string GetID() const override = 0;
    // Only a locked option that nothing but an advertisement opens.
    bool CanBehaveRewardedAdsButton() override;

    // "<event name><id>" in the preference store: 1 once an advertisement unlocked it.
    std::string UnlockKey() const { return GetEventName() + GetID(); }

  protected:
    // Tells the bar's listener that this option was picked.
    virtual void Pick() = 0;
    // What a click on the UI button does: pick (after an interstitial) or unlock by an ad.
    void OnButtonClicked();
    void SetOutlineAlpha(float alpha);

  private:
    engine::Ref<engine::Component> _uiChooseBar;
};

}  // namespace BaseProject::UI
