/*
 * Shows one page per VIP type and handles its play button. _current is the index of the chosen
 * page, negative while there is none. A page comes from the SetWinScreenType event or, failing
 * that, from OnScreenSet, and each switch moves the click listener along with the visible page. A
 * click blocks the buttons, then sends the ad request with the accepted callback and adds the
 * coins within one save group.
 */
#include "levelflow/vip/vip_start_screen.h"

#include "economy/coin_manager.h"
#include "foundation/events/ad_events.h"
#include "foundation/saves/save_group.h"
#include "levelflow/vip/vip_level_data_provider.h"
#include "levelflow/vip/vip_level_type_name.h"
#include "levelflow/vip/vip_levels_ui_skip_button.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/button.h"
#include "ui/level_context.h"
#include "ui/ui_element.h"

namespace BaseProject::VipLevels {

using ::Core::Events::AdEvents::VN_Events_Ads_ImpressionEvent;
using ::Core::Events::AdEvents::VN_Events_Ads_ShowAndLoadRewardedVideoEvent;

// The pointer leads into vipStartScreensData; it is null until a page has been chosen.
const VN_VipLevels_VipStartScreen::VipStartScreenData*
VN_VipLevels_VipStartScreen::CurrentStartScreen() const {
    return _current >= 0 ? &vipStartScreensData[_current] : nullptr;
}

void VN_VipLevels_VipStartScreen::SubscribeEvents() {
    SetWinScreenType.AddListener(this, &VN_VipLevels_VipStartScreen::SetScreenType);
    // A page chosen earlier is brought back, since UnsubscribeEvents switches it off but leaves
    // _current as it is.
    if (_current >= 0) {
        SetCurrentStartScreen(_current);
    }
}

void VN_VipLevels_VipStartScreen::UnsubscribeEvents() {
    SetWinScreenType.RemoveListener(this, &VN_VipLevels_VipStartScreen::SetScreenType);
    if (_current >= 0) {
        DeactivateScreen(_current);
    }
}

// Pages of other types are switched off even if they were not current, as they may have been left
// active. If no page has the type, none is switched on.
void VN_VipLevels_VipStartScreen::SetScreenType(VipLevelType type) {
    DeactivateCurrentScreen();
    int chosen = -1;
    for (int page = 0; page < static_cast<int>(vipStartScreensData.size()); ++page) {
        if (vipStartScreensData[page].vipLevelType == type) {
            chosen = page;
        } else {
            DeactivateScreen(page);
        }
    }
    // Done after the loop: if two pages share a button, switching off the other page later would
    // take the chosen page's listener away.
    if (chosen >= 0) {
        SetCurrentStartScreen(chosen);
    }
}

// The index is not checked here; callers pass one that lies within vipStartScreensData.
void VN_VipLevels_VipStartScreen::SetCurrentStartScreen(int page) {
    _current = page;
    VipStartScreenData& data = vipStartScreensData[page];
    if (data.screen) {
        data.screen->SetActive(true);
    }
    if (data.rvButton) {
        // Removed first: a page set again keeps one listener.
        data.rvButton->onClick.RemoveListener(this,
                                              &VN_VipLevels_VipStartScreen::OnRVButtonClicked);
        data.rvButton->onClick.AddListener(this, &VN_VipLevels_VipStartScreen::OnRVButtonClicked);
    }
}

void VN_VipLevels_VipStartScreen::DeactivateScreen(int page) {
    VipStartScreenData& data = vipStartScreensData[page];
    if (data.screen) {
        data.screen->SetActive(false);
    }
    if (data.rvButton) {
        data.rvButton->onClick.RemoveListener(this,
                                              &VN_VipLevels_VipStartScreen::OnRVButtonClicked);
    }
}

void VN_VipLevels_VipStartScreen::DeactivateCurrentScreen() {
    if (_current >= 0) {
        DeactivateScreen(_current);
    }
}

void VN_VipLevels_VipStartScreen::OnScreenSet() {
    VN_UISystem_UIScreen::OnScreenSet();
    // Opened before the start state chose a page (the UI's own first frame): the page of the
    // VIP level being offered, so the player never faces a page-less screen.
    if (_current < 0) {
        SetScreenType(VN_VipLevels_VipLevelDataProvider::Instance()->CurrentVipLevelType());
    }
    // Set up after the page is chosen, so the event name carries its type. The call is targeted at
    // this screen, which it uses through this.
    engine()
        .Subsystem<engine::TweenManager>()
        .DelayedCall(0, [this] { SendImpression(); })
        .SetTarget(this);
    if (auto* element = gameObject()->GetComponent<::Core::UISystem::VN_UISystem_UIElement>()) {
        element->Show();
    }
}

void VN_VipLevels_VipStartScreen::SendImpression() {
    VN_Events_Ads_ImpressionEvent::Send(GetAdsEventName(),
                                        ::Core::UISystem::RegularMissionCounter());
}

void VN_VipLevels_VipStartScreen::OnDisable() {
    VN_UISystem_UIScreen::OnDisable();
    if (auto* element = gameObject()->GetComponent<::Core::UISystem::VN_UISystem_UIElement>()) {
        element->HideImmediate();
    }
}

// The buttons are blocked before anything is sent, so one opening cannot request two ads or pay
// twice.
void VN_VipLevels_VipStartScreen::OnRVButtonClicked() {
    SwitchOffButtons();
    // The ad pays inside the click, and the start state then records the level as played and
    // steps the VIP core: one commit for all of it.
    ::Core::SaveGroup together;
    // The callback captures a copy of the listeners and not this screen, so invoking it does not
    // depend on the screen still being there.
    engine::CallbackList<> accepted = VipLevelAccepted;
    VN_Events_Ads_ShowAndLoadRewardedVideoEvent::Send(
        [accepted] { accepted.Invoke(); }, GetAdsEventName(),
        ::Core::UISystem::RegularMissionCounter(), {}, {});
    ::Core::VN_Coinsystem_CoinManager::Instance()->AddCoins(kPlayCoins, false);
}

// The location is the fixed prefix followed by the page's type, such as "Frost"; without a page it
// is the prefix alone.
std::string VN_VipLevels_VipStartScreen::GetAdsEventName() const {
    const VipStartScreenData* page = CurrentStartScreen();
    return std::string(kPlayButtonLocation) +
           (page ? VipLevelTypeName(page->vipLevelType) : std::string());
}

// Covers the buttons of all pages and the skip button, so playing and skipping exclude each other;
// the skip button's own click comes here too. Nothing in this class makes them interactable again.
void VN_VipLevels_VipStartScreen::SwitchOffButtons() {
    for (VipStartScreenData& page : vipStartScreensData) {
        if (page.rvButton) {
            page.rvButton->set_interactable(false);
        }
    }
    if (skipButton && skipButton->Button()) {
        skipButton->Button()->set_interactable(false);
    }
}

}  // namespace BaseProject::VipLevels
