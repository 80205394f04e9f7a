#pragma once
// The button that starts a level: a tap tells Pressed, which the start state listens to. A
// button that needs a rewarded advertisement shows its impression whenever it is enabled and
// starts the level only when the advertisement succeeds.

#include <string>

#include "platform/callback_list.h"
#include "ui/ui_button.h"

namespace BaseProject::UI {

class VN_UIComponenets_LevelTapToStartButton : public ::Core::UISystem::VN_UIComponents_UIButton {
  public:
    inline static engine::CallbackList<> Pressed;
    bool isRv = false;
    std::string adsLocation = "noAdsLocationDefined";

    void OnEnable() override;
    void OnClick() override;
    void ShowRvForPressed();
    virtual void OnPressed();
    virtual std::string GetAdsLocation() const { return adsLocation; }
    virtual bool IsRv() const { return isRv; }
};

}  // namespace BaseProject::UI
