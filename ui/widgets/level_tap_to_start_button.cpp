/*
 * Starts a level on a tap, either at once or through a rewarded advertisement. Both ways end in
 * OnPressed, and the virtual IsRv and GetAdsLocation let a derived button decide which way and
 * which location.
 */
#include "ui/widgets/level_tap_to_start_button.h"

#include "foundation/events/ad_events.h"
#include "platform/object.h"
#include "ui/level_context.h"

namespace BaseProject::UI {

using ::Core::Events::AdEvents::VN_Events_Ads_ImpressionEvent;
using ::Core::Events::AdEvents::VN_Events_Ads_ShowAndLoadRewardedVideoEvent;

void VN_UIComponenets_LevelTapToStartButton::OnEnable() {
    if (IsRv()) {
        VN_Events_Ads_ImpressionEvent::Send(GetAdsLocation(),
                                            ::Core::UISystem::RegularMissionCounter());
    }
    VN_UIComponents_UIButton::OnEnable();
}

void VN_UIComponenets_LevelTapToStartButton::OnClick() {
    if (IsRv()) {
        ShowRvForPressed();
    } else {
        OnPressed();
    }
}

void VN_UIComponenets_LevelTapToStartButton::ShowRvForPressed() {
    // The advertisement may finish after the button is destroyed. The reference then reads as
    // empty and the press is dropped, where a captured `this` would dangle.
    engine::Ref<VN_UIComponenets_LevelTapToStartButton> self(this);
    VN_Events_Ads_ShowAndLoadRewardedVideoEvent::Send(
        [self] {
            if (self) {
                self->OnPressed();
            }
        },
        GetAdsLocation(), ::Core::UISystem::RegularMissionCounter(), nullptr, nullptr);
}

void VN_UIComponenets_LevelTapToStartButton::OnPressed() {
    // The list is static, so listeners hear a press on any of these buttons and are not told
    // which.
    Pressed.Invoke();
}

}  // namespace BaseProject::UI
