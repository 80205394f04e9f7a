#include "app/web_state_hook.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "cutting/morvane_game_manager.h"
#include "economy/add_manager/mv_soap_add_and_merge_manager.h"
#include "economy/coin_manager.h"
#include "economy/morvane_data.h"
#include "economy/upgrade_button.h"
#include "foundation/scene_management/scene_loader.h"
#include "levelflow/goal/level_coin_goal.h"
#include "levelflow/states/end_states.h"
#include "levelflow/states/game_state_manager.h"
#include "levelflow/states/playing_states.h"
#include "levelflow/states/start_states.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "store/room_locked_ui.h"
#include "store/store_button.h"
#include "store/store_open_close.h"
#include "store/store_room_manager.h"
#include "store/store_upgrade_manager.h"
#include "store/world_store_item.h"
#include "ui/generic_text.h"

namespace app {

namespace {

using Morvane::UpgradeType;

constexpr UpgradeType kUpgrades[] = {UpgradeType::Speed, UpgradeType::Income, UpgradeType::Quantity,
                                     UpgradeType::Merge};

// The player's money (banked and pending, as the counter shows it) and the banked part alone,
// which is what the save holds.
void AddMoney(nlohmann::json& state) {
    if (Core::VN_Coinsystem_CoinManager::IsNull()) {
        return;
    }
    auto* coins = Core::VN_Coinsystem_CoinManager::Instance();
    state["money"] = coins->Balance();
    state["banked"] = coins->TotalCoins();
}

nlohmann::json Upgrades() {
    nlohmann::json upgrades = nlohmann::json::object();
    for (UpgradeType type : kUpgrades) {
        if (auto* data = MorvaneDataSo::GetUpgradeDataByType(type)) {
            upgrades[Morvane::NameOf(type)] = data->UpgradeCount();
        }
    }
    return upgrades;
}

nlohmann::json Bars() {
    nlohmann::json bars = nlohmann::json::array();
    using Morvane::Morvane::MorvaneGameManager;
    if (MorvaneGameManager::IsNull()) {
        return bars;
    }
    if (auto* slots = MorvaneGameManager::Instance()->soapAddAndMergeManager.get()) {
        bars = slots->StandingBarLevels();
    }
    return bars;
}

// Each button's rect in drawing-buffer pixels, origin bottom-left, as the engine counts them.
nlohmann::json Buttons(engine::Engine& game) {
    nlohmann::json buttons = nlohmann::json::object();
    for (Morvane::UpgradeButton* upgrade : game.FindObjectsOfType<Morvane::UpgradeButton>()) {
        engine::Button* button = upgrade->button.get();
        auto* rect = button ? dynamic_cast<engine::RectTransform*>(button->transform()) : nullptr;
        if (!rect) {
            continue;
        }
        auto corners = rect->GetWorldCorners();
        buttons[Morvane::NameOf(upgrade->type)] = {{"x", corners[0].x},
                                                   {"y", corners[0].y},
                                                   {"width", corners[2].x - corners[0].x},
                                                   {"height", corners[2].y - corners[0].y},
                                                   {"interactable", button->interactable()},
                                                   {"cost", upgrade->UpgradeCost()}};
    }
    return buttons;
}

// The core loaded or being loaded, and whether a load runs (the game is up once "Core1" or
// another game core is loaded and no load runs).
void AddScenes(nlohmann::json& state) {
    using Core::VN_SceneManagement_SceneLoader;
    if (VN_SceneManagement_SceneLoader::IsNull()) {
        return;
    }
    const auto& loader = *VN_SceneManagement_SceneLoader::Instance();
    state["core"] = loader.CoreName();
    state["loading"] = loader.IsLoading() || loader.queuedCore().has_value();
}

nlohmann::json RectOf(const engine::Component& element) {
    auto* rect = dynamic_cast<const engine::RectTransform*>(element.transform());
    if (!rect) {
        return nullptr;
    }
    auto corners = rect->GetWorldCorners();
    return {{"x", corners[0].x},
            {"y", corners[0].y},
            {"width", corners[2].x - corners[0].x},
            {"height", corners[2].y - corners[0].y}};
}

template <class T>
nlohmann::json FirstRect(engine::Engine& game) {
    auto found = game.FindObjectsOfType<T>();
    return found.empty() ? nlohmann::json(nullptr) : RectOf(*found.front());
}

// What the level's state host is doing: "start", "playing", "won" or "lost" ("vip..." for a VIP
// level), or "" when no level is loaded.
std::string LevelStateName() {
    using namespace Morvane::GameProcessManagement;
    if (GameStateManager::IsNull()) {
        return "";
    }
    const auto* state = GameStateManager::Instance()->CurrentBehaviour();
    const char* vip = dynamic_cast<const VipLevelGameStartState*>(state) ? "vipStart"
                      : dynamic_cast<const VipLevelPlayingState*>(state) ? "vipPlaying"
                      : dynamic_cast<const VipLevelWinState*>(state)     ? "vipWon"
                      : dynamic_cast<const VipLoseState*>(state)         ? "vipLost"
                                                                         : nullptr;
    if (vip) {
        return vip;
    }
    return dynamic_cast<const GameStartState*>(state)     ? "start"
           : dynamic_cast<const GamePlayingState*>(state) ? "playing"
           : dynamic_cast<const GameWinState*>(state)     ? "won"
           : dynamic_cast<const GameLoseState*>(state)    ? "lost"
                                                          : "";
}

// The level's state, its goal as the bar shows it ("LEVEL n", the goal and what is earned), and
// the level screens' buttons on screen by their objects' names (canvas pixels, as the upgrade
// buttons), each with whether it answers a tap.
nlohmann::json Level(engine::Engine& game) {
    nlohmann::json level = {{"state", LevelStateName()}};
    auto goals = game.FindObjectsOfType<Morvane::LevelGoal::LevelCoinGoal>();
    if (!goals.empty()) {
        const Morvane::LevelGoal::LevelCoinGoal& goal = *goals.front();
        level["label"] = goal.levelText ? goal.levelText->GetContext() : "";
        level["goal"] = goal.goal();
        level["earned"] = goal.earned();
    }
    nlohmann::json buttons = nlohmann::json::object();
    for (engine::Button* button : game.FindObjectsOfType<engine::Button>()) {
        const std::string& name = button->gameObject()->name();
        if (name == "TapToStartButton" || name == "ClaimX2Button" || name == "NoThanksButton" ||
            name == "RateUsButton") {
            nlohmann::json rect = RectOf(*button);
            rect["interactable"] = button->interactable();
            buttons[name] = rect;
        }
    }
    level["buttons"] = buttons;
    return level;
}

template <class TItem>
std::string ModelOf(engine::Engine& game) {
    for (TItem* item : game.FindObjectsOfType<TItem>()) {
        if (item->isForEnvironmentScene) {
            engine::GameObject* model = item->currentObject.get();
            return model ? model->name() : "";
        }
    }
    return "";
}

// The store as the player sees it: open or not (from the loaded core), the room on screen, the
// store buttons on screen with their rects, the invitation and the way back, each line's
// saved level, and what stands beside the cutting table.
nlohmann::json Store(engine::Engine& game) {
    using namespace BaseProject::StoreSystem;
    nlohmann::json store = {{"open", VN_StoreSystem_StoreUpgradeManager::IsStoreOpen()}};
    if (!VN_StoreSystem_StoreRoomManager::IsNull()) {
        auto* rooms = VN_StoreSystem_StoreRoomManager::Instance();
        if (VN_StoreSystem_Room* room = rooms->CurrentRoom()) {
            store["room"] = room->RoomIndex();
            store["roomName"] = room->gameObject()->name();
            store["locked"] = room->IsLocked();
        }
    }
    for (RoomLockedUI* notice : game.FindObjectsOfType<RoomLockedUI>()) {
        store["lockedText"] = notice->text ? notice->text->text() : "";
    }
    nlohmann::json buttons = nlohmann::json::array();
    for (StoreButton* button : game.FindObjectsOfType<StoreButton>()) {
        nlohmann::json entry = RectOf(*button);
        const char* types[] = {"coin", "ads", "none"};
        entry["line"] = button->storeUpgradeType() ? button->storeUpgradeType()->ID() : "";
        entry["type"] = types[static_cast<int>(button->purchaseButtonType)];
        entry["price"] = button->upgradeItemMetadata().coin;
        entry["full"] = button->IsFull();
        entry["interactable"] =
            !button->buttons.empty() && button->buttons[0] && button->buttons[0]->IsInteractable();
        buttons.push_back(entry);
    }
    store["buttons"] = buttons;
    store["opener"] = FirstRect<StoreOpener>(game);
    store["back"] = FirstRect<StoreCloser>(game);
    nlohmann::json levels = nlohmann::json::object();
    // Read only once the loader scene has made the manager: a look must not make one.
    auto* manager = VN_StoreSystem_StoreUpgradeManager::IsNull()
                        ? nullptr
                        : VN_StoreSystem_StoreUpgradeManager::Instance();
    if (const auto* relations = manager ? manager->Relations() : nullptr) {
        for (const auto& relation : relations->storeUpgradeRelations) {
            levels[relation.storeUpgradeType->ID()] =
                manager->GetUpgradeLevel(relation.storeUpgradeType.get());
        }
    }
    store["levels"] = levels;
    store["besideTheTable"] = {{"couch", ModelOf<VN_StoreSystem_StoreCouchUpgrader>(game)},
                               {"decor", ModelOf<VN_StoreSystem_StoreDecorUpgrader>(game)},
                               {"walls", ModelOf<VN_StoreSystem_StoreWallsAndFloorUpgrader>(game)}};
    return store;
}

}  // namespace

}  // namespace app

const char* morvane_state_json() {
    static std::string text;
    engine::Engine* game = engine::Engine::TryCurrent();
    if (!game) {
        text = "{\"running\":false}";
        return text.c_str();
    }
    nlohmann::json state = {
        {"running", true},
        {"frame", game->clock().frameCount},
        {"seconds", game->clock().unscaledTime},
        {"screen", {{"width", game->screen().width}, {"height", game->screen().height}}},
        {"upgrades", app::Upgrades()},
        {"bars", app::Bars()},
        {"buttons", app::Buttons(*game)},
        {"store", app::Store(*game)},
        {"level", app::Level(*game)}};
    app::AddMoney(state);
    app::AddScenes(state);
    text = state.dump();
    return text.c_str();
}
