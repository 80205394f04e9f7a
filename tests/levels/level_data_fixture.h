#pragma once
// A running game whose level funnels are made in the test from small JSON tables: the funnel
// manager holds them as an authored scene would give them.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/abtest/level_funnel_data.h"
#include "sdk/abtest/level_funnel_manager.h"
#include "support/game_fixture.h"

namespace test_support {

// A playable funnel: main steps naming the given cores (each gets a table of `levels` levels),
// the days table and the VIP schedule given.
inline nlohmann::json FunnelJson(const std::vector<std::string>& steps,
                                 const std::vector<int>& days = {3, 5},
                                 const std::vector<int>& vip = {}) {
    nlohmann::json funnel;
    nlohmann::json main = {{"environmentScenes", {"Environment1"}},
                           {"uiScenes", {"Core1_UI"}},
                           {"progressionDatas", nlohmann::json::array()},
                           {"additionalCoresList", nlohmann::json::array()}};
    nlohmann::json relations = nlohmann::json::array();
    nlohmann::json table = {{"coreProgressions", {{{"scene", "Level1"}}, {{"scene", "Level2"}}}}};
    for (const std::string& core : steps) {
        main["progressionDatas"].push_back({{"core", core}});
        bool known = false;
        for (const auto& relation : relations) {
            known = known || relation["coreScene"] == core;
        }
        if (!known) {
            relations.push_back({{"coreScene", core}, {"coreScenesData", table}});
        }
    }
    relations.push_back({{"coreScene", "VipCore"}, {"coreScenesData", "vipData"}});
    funnel["mainScenesData"] = main;
    funnel["core1Data"] = table;
    funnel["vipData"] = table;
    funnel["coreSceneDataRelations"] = {{"coreDatas", relations}};
    nlohmann::json schedule = nlohmann::json::array();
    for (int level : vip) {
        schedule.push_back({{"level", level}});
    }
    funnel["vipLevelPlayTimeDataHolder"] = {{"vipLevelsData", schedule}};
    funnel["unlockItemsDataHolder"] = {{"unlockItemsData", nlohmann::json::array()}};
    funnel["unlocksWithoutLoadingData"] = {{"unlocksData", nlohmann::json::array()}};
    funnel["daysData"] = {{"NumberOfLevelsInDay", days}};
    return funnel;
}

// Reads a funnel as the game reads an asset; errors name "Test.json".
inline std::shared_ptr<const BaseProject::ABTest::VN_ABTest_LevelFunnelData> ReadFunnel(
    const nlohmann::json& json) {
    auto funnel = std::make_shared<BaseProject::ABTest::VN_ABTest_LevelFunnelData>();
    ReadAsset(engine::AssetReader(json, std::make_shared<const std::string>("Test.json"), ""),
              *funnel);
    return funnel;
}

class LevelDataFixture : public GameFixture {
  protected:
    // The funnel manager, authored with these funnels.
    BaseProject::ABTest::VN_ABTest_LevelFunnelManager* UseFunnels(
        std::vector<std::shared_ptr<const BaseProject::ABTest::VN_ABTest_LevelFunnelData>>
            funnels) {
        engine::GameObject* object = game->CreateObject("LevelFunnelManager");
        object->SetActive(false);
        auto* manager = object->AddComponent<BaseProject::ABTest::VN_ABTest_LevelFunnelManager>();
        manager->levelFunnelsData = std::move(funnels);
        object->SetActive(true);
        return manager;
    }
    BaseProject::ABTest::VN_ABTest_LevelFunnelManager* UseFunnel(const nlohmann::json& json) {
        return UseFunnels({ReadFunnel(json)});
    }
};

}  // namespace test_support
