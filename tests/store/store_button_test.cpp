// Store buttons: coins when the money reaches the price, a rewarded ad otherwise, "FULL" once
// the line is complete, and every button refreshed after any purchase.

#include <gtest/gtest.h>

#include "foundation/events/ad_events.h"
#include "platform/game_object.h"
#include "platform/ui/pointer_handlers.h"
#include "sdk/ads/ads_manager.h"
#include "store/rv_button_ads_ready_for_store.h"
#include "store/store_button_setter.h"
#include "store_fixture.h"

namespace store_test {
namespace {

using BaseProject::SDK::Ads::VN_Ads_Manager;

// One store button as a room's bar holds it: its control, texts, icon and decorations.
struct ButtonRig {
    // The rig owns none of these: they belong to objects created in the game, so a rig is of no
    // use once that game has been replaced.
    StoreButton* button = nullptr;
    engine::Button* control = nullptr;
    engine::Text* level = nullptr;
    engine::Text* price = nullptr;
    engine::Image* icon = nullptr;
    engine::GameObject* coinMark = nullptr;
    engine::GameObject* adMark = nullptr;
    engine::GameObject* fullMark = nullptr;

    // Sends a pointer event to the engine's control instead of calling StoreButton::OnClick(), so
    // the tests cover the wiring between the two as well.
    void Tap() const {
        engine::PointerEvent event;
        control->OnPointerClick(event);
    }
};

engine::GameObject* Child(engine::Engine& game, engine::GameObject& parent, const char* name) {
    return game.CreateObject(name, parent.transform());
}

template <class TSetter>
ButtonRig MakeButton(engine::Engine& game, const VN_StoreSystem_StoreUpgradeType* line) {
    ButtonRig rig;
    engine::GameObject* object = game.CreateObject("StoreButton");
    // Kept inactive during assembly, so that the components come alive at SetActive(true) below,
    // when the texts, images, marks and the setter's line are already in place. Activated earlier,
    // they would start with references still unset.
    object->SetActive(false);
    rig.control = object->AddComponent<engine::Button>();
    rig.level = Child(game, *object, "Level")->AddComponent<engine::Text>();
    rig.price = Child(game, *object, "Price")->AddComponent<engine::Text>();
    rig.icon = Child(game, *object, "Icon")->AddComponent<engine::Image>();
    rig.coinMark = Child(game, *object, "CoinMark");
    rig.adMark = Child(game, *object, "AdMark");
    rig.fullMark = Child(game, *object, "FullMark");
    rig.button = object->AddComponent<StoreButton>();
    rig.button->buttons.emplace_back(rig.control);
    rig.button->upgradeLevelText = rig.level;
    rig.button->coinText = rig.price;
    rig.button->purchaseShowImage = rig.icon;
    rig.button->adsAndCoinItems.coinItems.emplace_back(rig.coinMark);
    rig.button->adsAndCoinItems.adsItems.emplace_back(rig.adMark);
    rig.button->itemsToActivateOnFull.emplace_back(rig.fullMark);
    // Gives back a 64 by 64 sprite that carries the requested name, so a test can tell which icon
    // was chosen without loading an image.
    rig.button->iconForName = [](const std::string& name) {
        return engine::Sprite::Make(name, {64, 64});
    };
    // Shares its control with the StoreButton above, so the effect of ad readiness shows in
    // interactable() of the very control that Tap() clicks.
    auto* ads = object->AddComponent<RvButtonAdsReadyForStore>();
    ads->storeButton = rig.button;
    ads->rvButtons.emplace_back(rig.control);
    object->AddComponent<TSetter>()->storeUpgradeType = line;
    object->SetActive(true);
    return rig;
}

class StoreButtonTest : public StoreFixture {
  protected:
    StoreButtonTest() {
        VN_Ads_Manager::Instance();
        Core::Events::AdEvents::VN_Events_Ads_ImpressionEvent::Subscribe(
            this, &StoreButtonTest::Impression);
    }
    ~StoreButtonTest() override {
        // The event is static and outlives the fixture. Without this call, with the same object
        // and method as in Subscribe(), a later impression would reach a destroyed test.
        Core::Events::AdEvents::VN_Events_Ads_ImpressionEvent::Unsubscribe(
            this, &StoreButtonTest::Impression);
    }
    void Impression(std::string location, int /*level*/) { impressions.push_back(location); }
    std::int32_t Money() const { return static_cast<std::int32_t>(coins->Balance()); }

    std::vector<std::string> impressions;
};

TEST_F(StoreButtonTest, MoneyEqualToThePriceBuysWithCoinsAndRefreshesEveryButton) {
    // The first couch costs 100 and the first decor item 80, so this pays for either button but
    // not for both.
    SetMoney(100);
    ButtonRig couch = MakeButton<StoreButtonSetterCouch>(*game, Line("Couch"));
    ButtonRig decor = MakeButton<StoreButtonSetterDecor>(*game, Line("Decor"));
    EXPECT_EQ(couch.button->purchaseButtonType, PurchaseButtonType::Coin);
    EXPECT_EQ(decor.button->purchaseButtonType, PurchaseButtonType::Coin);
    EXPECT_EQ(couch.level->text(), "LEVEL 1");
    EXPECT_EQ(couch.price->text(), "$100");
    EXPECT_EQ(couch.icon->sprite()->name, "Couch_0");
    EXPECT_TRUE(couch.coinMark->activeSelf());
    EXPECT_FALSE(couch.adMark->activeSelf());

    couch.Tap();

    EXPECT_EQ(Money(), 0);
    // The saved level is the zero-based index of the last item bought, with -1 for none, while the
    // label counts the next item from 1. Level 0 therefore goes with "LEVEL 2" and the second
    // couch's price of 250.
    EXPECT_EQ(store->GetUpgradeLevel(Line("Couch")), 0);
    EXPECT_EQ(couch.level->text(), "LEVEL 2");
    EXPECT_EQ(couch.price->text(), "$250");
    // The decor button can no longer be paid for: it offers an ad now.
    EXPECT_EQ(decor.button->purchaseButtonType, PurchaseButtonType::Ads);
    EXPECT_TRUE(decor.adMark->activeSelf());
    EXPECT_FALSE(decor.coinMark->activeSelf());
}

TEST_F(StoreButtonTest, OneCoinShortOffersAnAdThatBuysWithoutSpending) {
    SetMoney(99);
    ButtonRig couch = MakeButton<StoreButtonSetterCouch>(*game, Line("Couch"));
    EXPECT_EQ(couch.button->purchaseButtonType, PurchaseButtonType::Ads);
    // The impression comes from the offer appearing, before any tap. Comparing with a one-element
    // list also rules out a second impression from repeated refreshes during setup.
    EXPECT_EQ(impressions, (std::vector<std::string>{"StoreUpgrade"}));
    ASSERT_TRUE(VN_Ads_Manager::IsRewardedAdsReady);
    EXPECT_TRUE(couch.control->interactable());

    couch.Tap();  // the ads manager's integration grants the reward inside the click

    EXPECT_EQ(store->GetUpgradeLevel(Line("Couch")), 0);
    EXPECT_EQ(Money(), 99);
    EXPECT_EQ(couch.level->text(), "LEVEL 2");
}

TEST_F(StoreButtonTest, AnAdPurchaseWaitsForAnAdWhileACoinPurchaseDoesNot) {
    // Switched off before the buttons exist, so the first two checks cover the state at setup and
    // the later call covers the reaction to a change.
    VN_Ads_Manager::Instance()->RewardedAdsReady(false);
    SetMoney(90);
    ButtonRig couch = MakeButton<StoreButtonSetterCouch>(*game, Line("Couch"));  // 100: an ad
    ButtonRig decor = MakeButton<StoreButtonSetterDecor>(*game, Line("Decor"));  // 80: coins
    EXPECT_FALSE(couch.control->interactable());
    EXPECT_TRUE(decor.control->interactable());
    VN_Ads_Manager::Instance()->RewardedAdsReady(true);
    EXPECT_TRUE(couch.control->interactable());
}

TEST_F(StoreButtonTest, CoinsSpentElsewhereRefuseThePurchase) {
    SetMoney(100);
    ButtonRig couch = MakeButton<StoreButtonSetterCouch>(*game, Line("Couch"));
    ASSERT_EQ(couch.button->purchaseButtonType, PurchaseButtonType::Coin);
    // The button was set up as a coin purchase with 100 at hand, so the tap has to compare the
    // price with the balance again. The level must stay at -1 as well: a refused coin purchase
    // does not turn into a free item.
    SetMoney(60);  // spent on an upgrade while the store button stood

    couch.Tap();

    EXPECT_EQ(store->GetUpgradeLevel(Line("Couch")), -1);
    EXPECT_EQ(Money(), 60);
}

TEST_F(StoreButtonTest, ACompleteLineShowsFullAndTheNextLevelAndStopsReacting) {
    // The couch line has three items, so three upgrades take the level from -1 to 2, its last
    // index. The button is made afterwards, which tests the full state at setup rather than after
    // a purchase.
    for (int i = 0; i < 3; ++i) {
        store->Upgrade(Line("Couch"));
    }
    // Far above every price in the line, so a lack of money cannot be the reason that nothing is
    // sold.
    SetMoney(1000000);
    ButtonRig couch = MakeButton<StoreButtonSetterCouch>(*game, Line("Couch"));
    EXPECT_TRUE(couch.button->IsFull());
    EXPECT_EQ(couch.price->text(), "FULL");
    // The label goes on counting past the last item: the full metadata has CurrentLevel 3, shown
    // as 3 + 1.
    EXPECT_EQ(couch.level->text(), "LEVEL 4");
    EXPECT_EQ(couch.icon->sprite()->name, "Couch_Full");
    EXPECT_FALSE(couch.coinMark->activeSelf());
    EXPECT_FALSE(couch.adMark->activeSelf());
    EXPECT_TRUE(couch.fullMark->activeSelf());
    EXPECT_FALSE(couch.control->interactable());

    couch.button->OnClick();  // even reached directly, a full line sells nothing
    EXPECT_EQ(store->GetUpgradeLevel(Line("Couch")), 2);
    EXPECT_EQ(Money(), 1000000);
}

}  // namespace
}  // namespace store_test
