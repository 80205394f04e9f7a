/*
 * Counts coins towards the level's goal and asks for the win once. Awake loads the settings that
 * Start needs for the label and the bar; Start takes the goal and any count carried over from
 * before a scene reload. OnCoinsAdded then raises the count, the carry and the bar, while Update
 * watches for the goal and holds the win back until the coins have landed or the wait runs out.
 */
#include "levelflow/goal/level_coin_goal.h"

#include <algorithm>
#include <limits>

#include "economy/coin_collect_ui.h"
#include "foundation/events/coin_events.h"
#include "foundation/events/ui_events.h"
#include "levelflow/goal/level_goal_carry.h"
#include "levelflow/goal/level_goal_lookup.h"
#include "levelflow/states/game_state_manager.h"
#include "platform/engine.h"
#include "ui/generic_text.h"
#include "ui/ui_element.h"
#include "ui/ui_manager.h"

namespace Morvane::LevelGoal {

using ::Core::Events::VN_Events_Coin_AddCoinEvent;
using Host = ::Morvane::GameProcessManagement::GameStateManager;

float LevelCoinGoal::ratio() const {
    // Avoids dividing by zero. Otherwise 30 of 120 gives 0.25, and 150 of 120 is held at 1.
    if (_goal <= 0) {
        return 0;
    }
    return std::clamp(static_cast<float>(_earned) / static_cast<float>(_goal), 0.0f, 1.0f);
}

void LevelCoinGoal::Awake() {
    settings = engine().resources().Load<LevelGoalSettings>(kLevelGoalAsset);
}

void LevelCoinGoal::Start() {
    _goal = CurrentLevelCoinGoal();
    // Back from the store, the level goes on from what it had earned; another level starts
    // from nothing.
    LevelGoalCarry& carry = LevelGoalCarry::Of(engine());
    const std::string level = CurrentLevelKey();
    if (carry.level != level) {
        // The assignment resets the engine's own object through the reference, earned included, so
        // the key set next is stored there too.
        carry = LevelGoalCarry(engine());
        carry.level = level;
    }
    _earned = carry.earned;
    FindLevelText();
    if (levelText) {
        levelText->SetText(CurrentLevelLabel());
    }
    // Sent at once, so a level resumed at 30 of 120 shows a quarter-full bar before any new coin
    // arrives.
    SendFill();
}

void LevelCoinGoal::Update() {
    // Only a level being played is won (one left at its goal for the store is won once played
    // again).
    if (!reached() || _winAsked || Host::IsNull() || !Host::Instance()->IsPlaying()) {
        return;
    }
    // Time adds up only in frames where the goal is met and the level is being played.
    _waited += engine().clock().deltaTime;
    // With no coins in the air the win follows in the same frame. The time limit keeps a collector
    // that never empties from holding the win back for good.
    if (CoinsInTheAir() && _waited < settings.landingWaitSeconds) {
        return;
    }
    // Set before the host is told, so coins arriving from here on no longer write to the carry,
    // which is emptied next. Playing the same level again then starts from zero.
    _winAsked = true;
    LevelGoalCarry::Of(engine()) = LevelGoalCarry(engine());
    Host::Instance()->SetWinState();
}

void LevelCoinGoal::SubscribeEvents() {
    VN_Events_Coin_AddCoinEvent::Subscribe(this, &LevelCoinGoal::OnCoinsAdded);
}

void LevelCoinGoal::UnsubscribeEvents() {
    VN_Events_Coin_AddCoinEvent::Unsubscribe(this, &LevelCoinGoal::OnCoinsAdded);
}

void LevelCoinGoal::OnCoinsAdded(int coins, bool save) {
    // Unsaved sums are rewards (the win's own 100, the VIP start's), not coins cut.
    if (!save || coins <= 0 || Host::IsNull() || !Host::Instance()->IsPlaying()) {
        return;
    }
    // Tested by subtraction because the sum itself could overflow. The count is not negative and
    // coins is above zero, so the subtraction stays in range, and a sum too large stops at the
    // maximum.
    _earned = coins > std::numeric_limits<int>::max() - _earned ? std::numeric_limits<int>::max()
                                                                : _earned + coins;
    if (!_winAsked) {
        LevelGoalCarry::Of(engine()).earned = _earned;
    }
    SendFill();
}

void LevelCoinGoal::FindLevelText() {
    if (levelText || ::Core::UISystem::VN_UISystem_UIManager::IsNull()) {
        return;
    }
    auto found = ::Core::Events::UIEvents::VN_Events_GetUIElement::Send(settings.labelId);
    if (found.uiElement) {
        levelText =
            found.uiElement->gameObject()
                ->GetComponentInChildren<::Core::UISystem::VN_UIComponents_GenericText>(true);
    }
}

bool LevelCoinGoal::CoinsInTheAir() const {
    // This search through the scene's objects is reached only once the goal is met, as Update
    // returns earlier in other frames.
    for (auto* collect : engine().FindObjectsOfType<::Core::VN_Coinsystem_CoinCollectUi>()) {
        if (collect->activeTweensCount > 0 || collect->cumulativeMoney() > 0) {
            return true;
        }
    }
    return false;
}

void LevelCoinGoal::SendFill() const {
    ::Core::Events::UIEvents::VN_Events_UI_ProgressBarFillEvent::Send(settings.barId, ratio(), 0);
}

}  // namespace Morvane::LevelGoal
