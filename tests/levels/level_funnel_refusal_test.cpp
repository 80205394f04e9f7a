/*
 * Checks that reading an unplayable funnel throws an engine::ResourceError that names the asset,
 * the key and the problem. Each row starts from a fresh playable funnel, spoils it in one place
 * and reads it, so a failing row points at that single change. The unspoiled funnel is read at the
 * end to show that the refusals come from the spoiling.
 */
#include <gtest/gtest.h>

#include <functional>

#include "levels/level_data_fixture.h"

namespace {

using nlohmann::json;

// spoil edits the JSON in place. key and problem are searched for as substrings of the error's key
// and message, so the text around them may change.
struct Refusal {
    const char* what;
    std::function<void(json&)> spoil;
    const char* key;
    const char* problem;
};

TEST(LevelFunnelRefusalTest, UnplayableTablesAreRefusedNamingTheAssetAndKey) {
    const Refusal refusals[] = {
        {"no main step", [](json& f) { f["mainScenesData"]["progressionDatas"] = json::array(); },
         "mainScenesData.progressionDatas", "at least one progression step"},
        {"a core without levels",
         [](json& f) { f["core1Data"]["coreProgressions"] = json::array(); },
         "core1Data.coreProgressions", "at least one level"},
        {"goals past the table that shrink",
         [](json& f) { f["core1Data"]["coinGoalGrowthAfterTable"] = 0.9; },
         "core1Data.coinGoalGrowthAfterTable", "a factor of 1 or more"},
        {"no day", [](json& f) { f["daysData"]["NumberOfLevelsInDay"] = json::array(); },
         "daysData.NumberOfLevelsInDay", "at least one day"},
        {"a day of no level",
         [](json& f) {
             // The message counts days from 1, so the zero at array index 1 is reported as day 2.
             f["daysData"]["NumberOfLevelsInDay"] = {3, 0};
         },
         "daysData.NumberOfLevelsInDay", "day 2 has 0 levels"},
        {"a step naming an unknown core",
         [](json& f) {
             f["mainScenesData"]["progressionDatas"].push_back({{"core", "Core9"}});
         },
         "mainScenesData.progressionDatas", "core \"Core9\" has no relation"},
        {"no environment anywhere",
         [](json& f) { f["mainScenesData"]["environmentScenes"] = json::array(); },
         "mainScenesData.progressionDatas", "no environment scene"},
        {"a relation naming no shared table",
         [](json& f) {
             // Entry 1 is the VipCore relation, which FunnelJson appends after the one for Core1;
             // it names its table by a string instead of holding it.
             f["coreSceneDataRelations"]["coreDatas"][1]["coreScenesData"] = "core2Data";
         },
         "coreSceneDataRelations.coreDatas", "\"core1Data\" or \"vipData\""},
        {"an unlock run of no level",
         [](json& f) {
             f["unlockItemsDataHolder"]["unlockItemsData"].push_back(
                 {{"fillSprite", "Knife"},
                  {"unlockScreenData", {{"unlockSprite", "Knife"}}},
                  {"from", 0},
                  {"howManyLevels", 0}});
         },
         "unlockItemsDataHolder.unlockItemsData", "at least 1 level"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        json funnel = test_support::FunnelJson({"Core1"});
        refusal.spoil(funnel);
        try {
            test_support::ReadFunnel(funnel);
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << "read without complaint";
        } catch (const engine::ResourceError& error) {
            EXPECT_EQ(error.file(), "Test.json");
            EXPECT_NE(error.key().find(refusal.key), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(refusal.problem), std::string::npos)
                << error.what();
        }
    }
    EXPECT_NO_THROW(test_support::ReadFunnel(test_support::FunnelJson({"Core1"})));
}

}  // namespace
