/*
 * Keeps a rewarded button's look and clickability in step with the ads manager's static readiness
 * flag. Awake records the authored colours, and both enabling and a readiness callback lead to
 * UpdateButton, which picks the enabled or the greyed state. Both states go through the same two
 * setters, one for buttons and one for graphics. SetUp stands apart from this flow and only fills
 * the lists.
 */
#include "sdk/ads/rv_button_ads_ready.h"

#include <algorithm>

#include "platform/debug.h"
#include "platform/game_object.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/ads/lock_by_ads_rv_button.h"
#include "sdk/ads/show_ads_button.h"

namespace Core::UISystem {

using BaseProject::SDK::Ads::VN_Ads_Manager;

// The colours must be stored before the first greying, which overwrites them on the graphics. A
// graphic added to the list after this has no entry, and SetEnableImages skips it.
void VN_UI_RvButtonAdsReady::Awake() {
    for (const engine::Ref<engine::Graphic>& graphic : mascableGraphics) {
        if (graphic) {
            _startingColors[graphic->GetInstanceID()] = graphic->color();
        }
    }
}

void VN_UI_RvButtonAdsReady::OnEnable() {
    VN_EventSystem_EventListener::OnEnable();
    VN_Ads_Manager::OnRewardedAdsReady.AddListener(
        this, &VN_UI_RvButtonAdsReady::OnAdsStatusChangeFromAdsManager);
    // The listener is removed while this object is disabled, so a change raised in that time is
    // picked up only by this call.
    UpdateButton();
}

void VN_UI_RvButtonAdsReady::OnDisable() {
    VN_EventSystem_EventListener::OnDisable();
    VN_Ads_Manager::OnRewardedAdsReady.RemoveListener(
        this, &VN_UI_RvButtonAdsReady::OnAdsStatusChangeFromAdsManager);
}

void VN_UI_RvButtonAdsReady::UpdateButton() {
    auto* showAds = gameObject()->GetComponent<VN_UI_IShowAdsButton>();
    if (showAds && !showAds->CanBehaveRewardedAdsButton()) {
        // This path returns before _isAdsReady is written, so IsAdsReady() keeps its earlier value
        // for a button that needs no ad.
        EnableGraphicsAndButtons();
        return;
    }
    _isAdsReady = VN_Ads_Manager::IsRewardedAdsReady;
    if (_isAdsReady) {
        EnableGraphicsAndButtons();
    } else {
        DisableGraphicsAndButtons();
    }
}

void VN_UI_RvButtonAdsReady::EnableGraphicsAndButtons() {
    SetEnableButtons(true);
    SetEnableImages(true);
}

void VN_UI_RvButtonAdsReady::DisableGraphicsAndButtons() {
    SetEnableButtons(false);
    SetEnableImages(false);
}

void VN_UI_RvButtonAdsReady::SetEnableButtons(bool isAdsReady) {
    for (const engine::Ref<engine::Button>& button : rvButtons) {
        if (!button) {
            continue;
        }
        // Done before the button can turn non-interactable, so the disabled tint already has the
        // right alpha when it is shown.
        SetButtonDisableColorAlphaToNormalColorAlpha(*button);
        button->set_interactable(isAdsReady);
    }
}

void VN_UI_RvButtonAdsReady::SetEnableImages(bool isAdsReady) {
    for (const engine::Ref<engine::Graphic>& graphic : mascableGraphics) {
        if (!graphic) {
            continue;
        }
        auto stored = _startingColors.find(graphic->GetInstanceID());
        if (stored == _startingColors.end()) {
            // With no authored colour to return to, the graphic is left untouched rather than
            // greyed for good.
            Debug::LogWarning("Dictionary doesnt have " + gameObject()->name() + " color");
            continue;
        }
        // The stored colour is only read, so repeated switching loses nothing: (1, 0.5, 0, 0.8)
        // becomes (0.76, 0.76, 0.76, 0.8) while unready and returns exactly to (1, 0.5, 0, 0.8).
        engine::Color authored = stored->second;
        graphic->set_color(
            isAdsReady ? authored
                       : engine::Color(kUnreadyGrey, kUnreadyGrey, kUnreadyGrey, authored.a));
    }
}

void VN_UI_RvButtonAdsReady::SetButtonDisableColorAlphaToNormalColorAlpha(engine::Button& button) {
    // This is a local copy of the tints; the change reaches the button only through set_colors.
    engine::ColorSet colors = button.colors();
    colors.disabledColor.a = colors.normalColor.a;
    button.set_colors(colors);
}

void VN_UI_RvButtonAdsReady::OnAdsStatusChangeFromAdsManager(bool) {
    // The argument is dropped because the full decision is needed: a show-ads button on this
    // object can overrule the readiness.
    UpdateButton();
}

namespace {
template <class T>
void AddOnce(std::vector<engine::Ref<T>>& list, T* item) {
    // Identity is the object's address, so two different components with equal settings are both
    // kept.
    bool known = std::any_of(list.begin(), list.end(),
                             [item](const engine::Ref<T>& ref) { return ref.get() == item; });
    if (!known) {
        list.emplace_back(item);
    }
}
}  // namespace

void VN_UI_RvButtonAdsReady::SetUp() {
    rvButtons.clear();
    mascableGraphics.clear();
    for (engine::Button* button : gameObject()->GetComponentsInChildren<engine::Button>(true)) {
        AddOnce(rvButtons, button);
    }
    auto* badge = gameObject()->GetComponentInChildren<VN_UI_LockByAdsRvButton>(true);
    if (!badge) {
        // Both lists were cleared above, so without a badge the buttons are still disabled when no
        // ad is ready but no graphic turns grey.
        return;
    }
    for (engine::Graphic* graphic :
         badge->gameObject()->GetComponentsInChildren<engine::Graphic>(true)) {
        AddOnce(mascableGraphics, graphic);
    }
}

}  // namespace Core::UISystem
