/*
 * Decides whether an option is open and routes its click to match. OnEnable draws the lock from
 * IsUnlocked, and OnButtonClicked asks again, so the click follows the current state and not the
 * picture. An open option is picked, after an interstitial if it wants one; a locked one goes
 * through a rewarded video, whose success picks it and stores the unlock that IsUnlockedByAds
 * reads back. Init supplies the outline and animator these steps use, and each step tolerates
 * their absence.
 */
#include "ui/choose_bar/choose_bar_button_base.h"

#include "foundation/events/ad_events.h"
#include "platform/engine.h"
#include "platform/render/animator.h"
#include "platform/ui/outline.h"
#include "platform/ui/text.h"
#include "ui/level_context.h"

namespace BaseProject::UI {

using ::Core::Events::AdEvents::VN_Events_Ads_ImpressionEvent;
using ::Core::Events::AdEvents::VN_Events_Ads_LoadAndShowInterstitial;
using ::Core::Events::AdEvents::VN_Events_Ads_ShowAndLoadRewardedVideoEvent;

namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}
}  // namespace

void VN_UIComponents_ChooseBarButtonBase::OnEnable() {
    SetOutlineAlpha(0);
    if (IsUnlocked()) {
        SetUnlocked();
    } else {
        SetLocked();
    }
    VN_UIComponents_UIButton::OnEnable();
}

void VN_UIComponents_ChooseBarButtonBase::Init(int number) {
    optionNumber = number;
    engine::GameObject* parent = gameObject()->parent();
    IChooseBar* bar = parent ? parent->GetComponentInParent<IChooseBar>(true) : nullptr;
    // IChooseBar is no engine component, so the bar is held as a Component through a cross-cast,
    // and uiChooseBar casts it back. A null bar stays null both ways.
    _uiChooseBar = dynamic_cast<engine::Component*>(bar);
    outline = gameObject()->GetComponentInChildren<engine::Outline>(true);
    if (!animator) {
        animator = gameObject()->GetComponent<engine::Animator>();
    }
}

IChooseBar* VN_UIComponents_ChooseBarButtonBase::uiChooseBar() const {
    return dynamic_cast<IChooseBar*>(_uiChooseBar.get());
}

bool VN_UIComponents_ChooseBarButtonBase::IsUnlocked() {
    if (::Core::UISystem::IsVipLevelPlaying()) {
        return true;
    }
    // The day counts only for options not reserved for advertisements. With unlockAtDay 3, day 3
    // opens the option, while on day 2 the stored unlock decides.
    if (!onlyAdsCanUnlock && ::Core::UISystem::CurrentDayNumber() >= unlockAtDay) {
        return true;
    }
    return IsUnlockedByAds();
}

void VN_UIComponents_ChooseBarButtonBase::SetLocked() {
    SetActive(lockByAdsObject, true);
    SetActive(lock, true);
    SetRewardedAdImpression();
    // The badge and the impression come before this exit because they do not depend on the lock
    // picture; only the text needs it.
    if (!lock) {
        return;
    }
    if (auto* text = lock->GetComponentInChildren<engine::TextGraphic>(true)) {
        text->set_text(onlyAdsCanUnlock ? "" : "UNLOCK ON DAY " + std::to_string(unlockAtDay));
    }
}

void VN_UIComponents_ChooseBarButtonBase::SetRewardedAdImpression() {
    VN_Events_Ads_ImpressionEvent::Send(GetEventName(), ::Core::UISystem::RegularMissionCounter());
    // Only even option numbers have their animation switched on: 0, 2 and 4 but not 1 or 3. The
    // impression is sent for both.
    if (optionNumber % 2 == 0 && animator) {
        animator->set_enabled(true);
    }
}

void VN_UIComponents_ChooseBarButtonBase::SetUnlocked() {
    onlyAdsCanUnlock = false;
    SetActive(lockByAdsObject, false);
    SetActive(lock, false);
}

void VN_UIComponents_ChooseBarButtonBase::SetLock(bool Lockbool) {
    // Touches the picture only: the badge and the stored unlock stay, and the next OnEnable draws
    // the lock afresh from IsUnlocked.
    SetActive(lock, Lockbool);
}

void VN_UIComponents_ChooseBarButtonBase::SomeOptionSelecetd() {
    SetOutlineAlpha(0);
}

bool VN_UIComponents_ChooseBarButtonBase::IsUnlockedByAds() {
    return engine().preferences().GetInt(UnlockKey(), 0) == 1;
}

void VN_UIComponents_ChooseBarButtonBase::OnRewarded() {
    SetUnlocked();
    engine().preferences().SetInt(UnlockKey(), 1);
    SetOutlineAlpha(1);
    if (animator) {
        animator->set_enabled(false);
    }
}

bool VN_UIComponents_ChooseBarButtonBase::CanBehaveRewardedAdsButton() {
    return !IsUnlocked() && onlyAdsCanUnlock;
}

void VN_UIComponents_ChooseBarButtonBase::OnButtonClicked() {
    engine::Ref<VN_UIComponents_ChooseBarButtonBase> self(this);
    // Any locked option takes this path, so one still waiting for its day can be opened early by a
    // video.
    if (!IsUnlocked()) {
        VN_Events_Ads_ShowAndLoadRewardedVideoEvent::Send(
            [self] {
                if (self) {
                    // Pick must come first: it makes the bar clear every button's highlight, this
                    // one's included, and OnRewarded then lights this outline. In the other order
                    // the picked option would end up without it.
                    self->Pick();
                    self->OnRewarded();
                }
            },
            GetEventName(), ::Core::UISystem::RegularMissionCounter(),
            [self] {
                if (self) {
                    self->BeforeAdsAction();
                }
            },
            [self] {
                if (self) {
                    self->RvFailedAction();
                }
            });
        return;
    }
    // The callback holds a Ref and tests it on entry, because the button may be gone by the time
    // an advertisement ends.
    auto pick = [self] {
        if (self) {
            self->Pick();
            self->SetOutlineAlpha(1);
        }
    };
    if (showInterstitial) {
        VN_Events_Ads_LoadAndShowInterstitial::Send(GetEventName(), pick);
    } else {
        pick();
    }
}

void VN_UIComponents_ChooseBarButtonBase::SetOutlineAlpha(float alpha) {
    if (outline) {
        // The color is read back and only its alpha changed, so the outline keeps its hue.
        engine::Color color = outline->effectColor();
        color.a = alpha;
        outline->set_effectColor(color);
    }
}

}  // namespace BaseProject::UI
