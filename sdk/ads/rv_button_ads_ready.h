#pragma once
// Greys out and disables the buttons that offer a rewarded ad while none is ready. While
// enabled it follows the ads manager's readiness; on enable it applies the current one at
// once, so a button that comes on screen always shows the truth.

#include <map>
#include <vector>

#include "foundation/events/event_listener.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace Core::UISystem {

class VN_UI_RvButtonAdsReady : public VN_EventSystem_EventListener {
  public:
    // The grey of a graphic while no ad is ready (its own alpha is kept).
    static constexpr float kUnreadyGrey = 0.76f;

    bool IsAdsReady() const { return _isAdsReady; }
    void set_IsAdsReady(bool value) { _isAdsReady = value; }

    // Authored.
    std::vector<engine::Ref<engine::Button>> rvButtons;
    std::vector<engine::Ref<engine::Graphic>> mascableGraphics;

    // Applies the readiness, unless a show-ads button on this object says no ad is needed.
    virtual void UpdateButton();
    virtual void EnableGraphicsAndButtons();
    virtual void DisableGraphicsAndButtons();

    void SetEnableButtons(bool isAdsReady);
    void SetEnableImages(bool isAdsReady);
    // The disabled tint takes the normal tint's alpha, so a greyed button does not fade.
    static void SetButtonDisableColorAlphaToNormalColorAlpha(engine::Button& button);
    void OnAdsStatusChangeFromAdsManager(bool isReady);
    // Authoring aid: refills both lists from the buttons below this object and the graphics
    // below its first ad-lock badge.
    void SetUp();

    // Stores each listed graphic's authored colour.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    // By the graphic's instance id.
    std::map<int, engine::Color> _startingColors;

  private:
    bool _isAdsReady = false;
};

}  // namespace Core::UISystem
