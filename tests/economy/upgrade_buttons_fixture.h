#pragma once
// The cutting HUD as the game builds it (content::BuildCuttingHud) on a portrait phone screen,
// with a finger that taps through the real event system, a stand-in for the add-and-merge
// manager's two word slots, and a journal of purchase attempts.

#include <functional>
#include <string>
#include <vector>

#include "content/hud/cutting_hud.h"
#include "economy/coin_manager.h"
#include "economy/morvane_data.h"
#include "economy/upgrade_button.h"
#include "platform/input/pointer_input.h"
#include "support/game_fixture.h"

namespace economy_test {

// Keeps every purchase attempt it hears while it lives.
class AttemptJournal : public engine::Component {
  public:
    std::vector<Morvane::PurchaseAttempt> attempts;
    void OnEnable() override {
        Morvane::UpgradeButton::PurchaseAttempted.AddListener(this, &AttemptJournal::Heard);
    }
    void OnDisable() override {
        Morvane::UpgradeButton::PurchaseAttempted.RemoveListener(this, &AttemptJournal::Heard);
    }
    void Heard(const Morvane::PurchaseAttempt& attempt) { attempts.push_back(attempt); }
};

class UpgradeButtonsTest : public test_support::GameFixture {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    using Type = Morvane::UpgradeType;

    UpgradeButtonsTest() {
        game->screen().width = 1080;
        game->screen().height = 1920;
        hud = content::BuildCuttingHud(*game);
        hud.controller->ListenTo(enableDisableAdd, enableDisableMerge);
        journal = game->CreateObject("journal")->AddComponent<AttemptJournal>();
        coins = Core::VN_Coinsystem_CoinManager::Instance();
        game->Step(kFrame);  // first frame: texts written, buttons judged
    }

    // The add-and-merge manager's word after a change of the bars.
    void BarsInPlay(int bars) {
        enableDisableAdd(bars != 4);
        enableDisableMerge(bars == 4);
    }
    // The money as banked: the counters update follows, as after any add.
    void GiveMoney(std::int32_t amount) { coins->AddCoins(amount, true); }
    std::int32_t Money() const { return coins->TotalCoins() + coins->coinsInCache; }

    // A finger down and up on the button's centre within the next frame.
    void Tap(Type type) { TapAt(Centre(type)); }
    void TapAt(engine::Vec2 point) {
        float now = game->clock().unscaledTime;
        game->Subsystem<engine::PointerInput>().PlayScript(
            {{now + 0.25f * kFrame, now + 0.5f * kFrame, point, point}});
        game->Step(kFrame);
    }
    engine::Vec2 Centre(Type type) const {
        return static_cast<engine::RectTransform*>(Button(type)->transform())->screenPosition();
    }

    Morvane::UpgradeButton* Button(Type type) const { return hud.Button(type); }
    Game::Morvane::UpgradableData& Data(Type type) const {
        return *MorvaneDataSo::GetUpgradeDataByType(type);
    }
    bool Interactable(Type type) const { return Button(type)->button->interactable(); }
    std::string CostText(Type type) const { return Button(type)->costText->text(); }
    std::string LevelText(Type type) const { return Button(type)->levelText->text(); }
    bool NoticeShown() const { return hud.coins.notEnough->isShowing(); }

    content::CuttingHud hud;
    std::function<void(bool)> enableDisableAdd, enableDisableMerge;
    AttemptJournal* journal = nullptr;
    Core::VN_Coinsystem_CoinManager* coins = nullptr;
};

}  // namespace economy_test
