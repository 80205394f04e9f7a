// Ad requests go through the ads manager to its one integration, which answers inside the
// caller's click; the readiness flag drives the rewarded-ad buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/events/ad_events.h"
#include "platform/debug.h"
#include "platform/log.h"
#include "platform/render/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "sdk/ads/ads_integration_dummy.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/ads/lock_by_ads_rv_button.h"
#include "sdk/ads/rv_button_ads_ready.h"
#include "sdk/ads/show_ads_button.h"
#include "ui/ui_fixture.h"

namespace {

using namespace Core::Events::AdEvents;
using BaseProject::SDK::Ads::VN_Ads_Manager;
using Core::UISystem::VN_UI_LockByAdsRvButton;
using Core::UISystem::VN_UI_RvButtonAdsReady;
using engine::Color;

// Sends ad requests through the static events, as the game's buttons do, and checks what the ads
// manager and its integration make of them. The manager passes each request to its integration and
// publishes a static readiness flag, which the button components follow. A test takes either the
// dummy, which pays at once, or a switchable integration that only changes its readiness. The
// order of callbacks is read from a shared log of words. Components that read authored lists are
// added to an inactive object, filled in, and only then activated.
constexpr engine::Vec2 kButtonCentre{540, 300};

// An integration whose readiness the test switches, as a real network's would change.
class SwitchableIntegration final
    : public BaseProject::SDK::Ads::Integrations::VN_Ads_BaseIntegration {
  public:
    bool ready = false;
    // The field is set before the event goes out, so a listener that asks IsRewardedAdsReady in
    // its handler already gets the new value.
    void Switch(bool value) {
        ready = value;
        OnRewardedAdsReady.Invoke(value);
    }
    // Never pays: a request sent to this integration ends in the failure callback, if there is
    // one.
    void LoadAndShowRewardVideo(std::function<void()>, std::string, int, std::function<void()>,
                                std::function<void()> isFailed) override {
        if (isFailed) {
            isFailed();
        }
    }
    void RewardedImpression(std::string, int) override {}
    void LoadAndShowInterstitial(std::string, std::function<void()> done) override { done(); }
    void LoadAndSetBanner(bool) override {}
    bool IsInitialized() override { return true; }
    bool IsRewardedAdsReady() const override { return ready; }
};

// A reward that may come without an ad once unlocked.
class UnlockableOption : public engine::Component, public Core::UISystem::VN_UI_IShowAdsButton {
  public:
    bool unlocked = false;
    // Answers false once unlocked, meaning the button gives its reward without an ad and need not
    // follow the ads' readiness.
    bool CanBehaveRewardedAdsButton() override { return !unlocked; }
};

class AdsTest : public ::testing::Test, protected ui_test::UiFixture {
  protected:
    // A manager with the dummy integration, or with `integration` authored before it wakes.
    VN_Ads_Manager* Manager(std::unique_ptr<SwitchableIntegration> integration = nullptr) {
        engine::GameObject* object = game.CreateObject("AdsManager");
        // Inactive while it is put together, so the manager does not wake before the integration
        // is in its list.
        object->SetActive(false);
        auto* manager = object->AddComponent<VN_Ads_Manager>();
        if (integration) {
            manager->integrations.push_back(std::move(integration));
        }
        object->SetActive(true);
        return manager;
    }

    // A rewarded button whose click asks for the ad and grants the reward in its success.
    engine::Button* RewardedButton() {
        // Centred on the point the tests tap. The alpha of 0.9 is deliberately not 1, so a colour
        // change that loses the authored alpha shows.
        engine::Image* image = MakeImage("claim", kButtonCentre, {300, 160});
        image->set_color({0.2f, 0.8f, 0.4f, 0.9f});
        auto* button = image->gameObject()->AddComponent<engine::Button>();
        button->onClick.AddListener([this] {
            log.push_back("click");
            VN_Events_Ads_ShowAndLoadRewardedVideoEvent::Send(
                [this] { log.push_back("reward"); }, "Click for ClaimX2", 4,
                [this] { log.push_back("before"); }, [this] { log.push_back("failed"); });
            // Written after Send returns, so its place in the log tells whether the answer came
            // inside the click or later.
            log.push_back("click done");
        });
        return button;
    }

    std::vector<std::string> log;
};

TEST_F(AdsTest, TheDummyPaysARewardedAdInsideTheClickThatAskedForIt) {
    Manager();
    EXPECT_TRUE(VN_Ads_Manager::IsRewardedAdsReady);
    RewardedButton();
    Tap(kButtonCentre);
    // The callback before the ad runs first, then the reward, and both precede the end of the
    // click. The absence of "failed" shows that exactly one outcome was reported.
    EXPECT_EQ(log, (std::vector<std::string>{"click", "before", "reward", "click done"}));
}

TEST_F(AdsTest, OptionalCallbacksMayBeEmptyAndAnInterstitialFinishesAtOnce) {
    Manager();
    int rewards = 0;
    // Both optional callbacks are null here, the one before the ad and the one for failure; the
    // reward still has to arrive.
    VN_Events_Ads_ShowAndLoadRewardedVideoEvent::Send([&] { ++rewards; }, "StoreUpgrade", 1,
                                                      nullptr, nullptr);
    EXPECT_EQ(rewards, 1);

    bool finished = false;
    VN_Events_Ads_LoadAndShowInterstitial::Send("TipJarNoThanksButton", [&] { finished = true; });
    EXPECT_TRUE(finished);
    // From here on nothing is compared: an interstitial without a finish callback, a banner and an
    // impression only have to go through without an error.
    VN_Events_Ads_LoadAndShowInterstitial::Send("EndLevelScreenNoThanksButton", nullptr);
    VN_Events_Ads_LoadAndSetBanner::Send(true);
    VN_Events_Ads_ImpressionEvent::Send("EndDayClaimButton", 1);
}

TEST_F(AdsTest, ADisabledManagerHearsNoRequests) {
    VN_Ads_Manager* manager = Manager();
    // Deactivating the manager takes it off the events. The request then has no one to answer it,
    // so the reward callback is never called.
    manager->gameObject()->SetActive(false);
    int rewards = 0;
    VN_Events_Ads_ShowAndLoadRewardedVideoEvent::Send([&] { ++rewards; }, "StoreUpgrade", 1,
                                                      nullptr, nullptr);
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdsTest, TheTracesNameTheInterstitialAndTheBanner) {
    Manager();
    engine::log::Capture traces;
    // The switch is shared by the whole process, so it is turned off again below before the
    // checks, and later tests start without traces.
    DebugHelper::tracesEnabled = true;
    VN_Events_Ads_LoadAndShowInterstitial::Send("TipJarNoThanksButton", nullptr);
    VN_Events_Ads_LoadAndSetBanner::Send(false);
    DebugHelper::tracesEnabled = false;
    EXPECT_TRUE(traces.Contains("VN:Sdk:Ads:Showing interstitial TipJarNoThanksButton"));
    EXPECT_TRUE(traces.Contains("VN:Sdk:Ads:Showing banner False"));
}

TEST_F(AdsTest, ReadinessGreysAndLocksTheButtonsAndRestoresTheAuthoredColours) {
    auto owned = std::make_unique<SwitchableIntegration>();
    // Ownership moves to the manager on the next line; this pointer stays usable for as long as
    // the manager keeps the integration.
    SwitchableIntegration* network = owned.get();
    Manager(std::move(owned));
    EXPECT_FALSE(VN_Ads_Manager::IsRewardedAdsReady);

    engine::Button* button = RewardedButton();
    engine::GameObject* object = button->gameObject();
    // The component must not wake before its two lists are filled, since it stores the authored
    // colours and applies the readiness then.
    object->SetActive(false);
    auto* ready = object->AddComponent<VN_UI_RvButtonAdsReady>();
    ready->rvButtons.emplace_back(button);
    auto* graphic = object->GetComponent<engine::Image>();
    ready->mascableGraphics.emplace_back(graphic);
    object->SetActive(true);  // created now: the authored colour is stored

    // Not ready on enable: greyed (alpha kept), not clickable, and the disabled tint keeps the
    // normal alpha so the grey does not fade out.
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(graphic->color(), Color(0.76f, 0.76f, 0.76f, 0.9f));
    EXPECT_EQ(button->colors().disabledColor.a, button->colors().normalColor.a);
    // The tap lands on the button, yet not even "click" is logged, so no ad was requested.
    Tap(kButtonCentre);
    EXPECT_TRUE(log.empty());

    // No frame is stepped after the switch: the flag, the button and the colour all follow inside
    // the event itself.
    network->Switch(true);
    EXPECT_TRUE(VN_Ads_Manager::IsRewardedAdsReady);
    EXPECT_TRUE(ready->IsAdsReady());
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(graphic->color(), Color(0.2f, 0.8f, 0.4f, 0.9f));

    // Off screen the button does not follow; when it comes back it shows the truth at once.
    object->SetActive(false);
    // The flag changes but the hidden button keeps its old state; enabling it again reads the flag
    // afresh, so a change missed while hidden is caught up.
    network->Switch(false);
    EXPECT_TRUE(button->interactable());
    object->SetActive(true);
    EXPECT_FALSE(button->interactable());
}

TEST_F(AdsTest, AButtonWhoseRewardNeedsNoAdStaysUsableWhateverTheReadiness) {
    // The integration starts out not ready, so a usable button can only be due to the unlocked
    // reward.
    Manager(std::make_unique<SwitchableIntegration>());
    engine::Button* button = RewardedButton();
    engine::GameObject* object = button->gameObject();
    object->SetActive(false);
    // Placed on the button's own object before the readiness component, so it is there to be asked
    // when the object is activated.
    object->AddComponent<UnlockableOption>()->unlocked = true;
    auto* ready = object->AddComponent<VN_UI_RvButtonAdsReady>();
    ready->rvButtons.emplace_back(button);
    ready->mascableGraphics.emplace_back(object->GetComponent<engine::Image>());
    object->SetActive(true);
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(object->GetComponent<engine::Image>()->color(), Color(0.2f, 0.8f, 0.4f, 0.9f));
}

TEST_F(AdsTest, TheBadgeWigglesOncePerAppearanceOfItsParent) {
    engine::Image* parent = MakeImage("offer", kButtonCentre, {300, 160});
    engine::GameObject* badge =
        game.CreateObjectWith<engine::RectTransform>("lock", parent->transform());
    auto* animator = badge->AddComponent<engine::Animator>();
    badge->AddComponent<VN_UI_LockByAdsRvButton>();
    // 66 frames of 1/60 s make 1.1 s, one check; checks(3) runs 198 frames.
    auto checks = [&](int count) { game.RunFrames(66 * count, kFrame); };  // a check each 1.1 s
    // Reads the trigger and clears it, so each call answers only for the time since the previous
    // one.
    auto wiggled = [&] {
        bool set = animator->IsTriggerSet("Wiggle");
        animator->ResetTrigger("Wiggle");
        return set;
    };

    checks(1);
    EXPECT_TRUE(wiggled());
    checks(3);
    EXPECT_FALSE(wiggled());  // still on screen: once is enough

    auto* rect = static_cast<engine::RectTransform*>(parent->transform());
    rect->set_anchoredPosition({540, -40});  // half below the screen's edge: not visible
    checks(1);
    EXPECT_FALSE(wiggled());
    // Having been out of view ends the earlier appearance, so coming back counts as a new one and
    // the badge may wiggle again.
    rect->set_anchoredPosition(kButtonCentre);
    checks(1);
    EXPECT_TRUE(wiggled());
}

}  // namespace
