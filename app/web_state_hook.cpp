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
#include "platform/engine.h"
#include "platform/ui/rect_transform.h"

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
        {"buttons", app::Buttons(*game)}};
    app::AddMoney(state);
    app::AddScenes(state);
    text = state.dump();
    return text.c_str();
}
