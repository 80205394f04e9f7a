/*
 * Checks which authored funnel is in use, and how the choice passes from the index set on the A/B
 * control to the version the configuration yields. The tests that switch funnels author a control
 * and two funnels with different contents, read one, call UpdateConfigData and read again. The
 * first test authors nothing and looks at the funnel that comes from the template.
 */
#include <gtest/gtest.h>

#include "foundation/data_control/game_data_controller.h"
#include "levels/level_data_fixture.h"
#include "platform/debug.h"
#include "platform/log.h"
#include "sdk/abtest/ab_test_config_user_helper.h"
#include "sdk/abtest/ab_test_control.h"

namespace {

using BaseProject::ABTest::ABTestControl;
using BaseProject::ABTest::VN_ABTest_ABTestConfigUserHelper;
using BaseProject::ABTest::VN_ABTest_LevelFunnelManager;
using Core::VN_DataControl_GameDataController;
using Check = ABTestControl::ABCheck;

class LevelFunnelTest : public test_support::LevelDataFixture {
  protected:
    // Two funnels told apart by their first day's length (funnel i: i + 1 levels).
    void TwoFunnelsWithControlBeforeInit(int levelFunnelBeforeInit) {
        UseControl(levelFunnelBeforeInit);
        UseFunnels({test_support::ReadFunnel(test_support::FunnelJson({"Core1"}, {1})),
                    test_support::ReadFunnel(test_support::FunnelJson({"Core1"}, {2}))});
    }
    // The control as the loader scene authors it.
    void UseControl(int levelFunnelBeforeInit) {
        engine::GameObject* object = game->CreateObject("ABTestControl");
        // The object is switched off while the component is added and its index set, so the
        // component is first active with the value already in place.
        object->SetActive(false);
        object->AddComponent<ABTestControl>()->levelFunnelBeforeInit = levelFunnelBeforeInit;
        object->SetActive(true);
    }
    // The first day's length is the funnel's index plus 1, so a result of 1 means funnel 0 and 2
    // means funnel 1.
    static int FirstDayOfCurrentFunnel() {
        return VN_ABTest_LevelFunnelManager::GetCurrentLevelFunnel()
            .daysData->NumberOfLevelsInDay[0];
    }
};

TEST_F(LevelFunnelTest, TheAuthoredFunnelComesFromTheTemplateOnFirstUse) {
    // No manager was authored, so this read has to create one. The explicit InstantiateIfNull that
    // follows must not add a second.
    const auto& funnel = VN_ABTest_LevelFunnelManager::GetCurrentLevelFunnel();
    VN_ABTest_LevelFunnelManager::InstantiateIfNull();
    EXPECT_EQ(game->FindObjectsOfType<VN_ABTest_LevelFunnelManager>().size(), 1u);

    auto* data = VN_DataControl_GameDataController::Instance();
    auto main = data->GetMainScenesData();
    ASSERT_EQ(main.progressionDatas().size(), 1u);
    EXPECT_EQ(main.progressionDatas()[0].core.Name(), "Core1");
    std::vector<std::pair<std::string, std::string>> additional;
    for (const auto& core : main.additionalCoresList()) {
        additional.emplace_back(core.coreId, core.sceneSerializationData.Name());
    }
    // Comparing the vectors fixes the order of the additional cores as well as their ids and scene
    // names.
    EXPECT_EQ(additional, (std::vector<std::pair<std::string, std::string>>{
                              {"vipCore", "VipCore"},
                              {"loadingScreenCore", "LoadingScreenCore"},
                              {"store", "StoreCore"}}));
    for (const char* core : {"Core1", "VipCore", "LoadingScreenCore", "StoreCore"}) {
        EXPECT_TRUE(data->GetCoreSceneData(core).has_value()) << core;
    }
    EXPECT_FALSE(data->GetCoreSceneData("Core2").has_value());
    auto core1 = data->GetCoreSceneData("Core1");
    EXPECT_EQ(core1->coreProgressions().size(), 40u);
    EXPECT_EQ(core1->environmentScenes().size(), 3u);
    EXPECT_GT(core1->coreProgressions()[0].coinGoal, 0);
    // The relation and the funnel's own member are one table.
    EXPECT_EQ(data->CoreSceneDataRelations().Find("Core1")->coreScenesData, funnel.core1Data);
    EXPECT_FALSE(funnel.daysData->NumberOfLevelsInDay.empty());
    EXPECT_FALSE(funnel.vipLevelPlayTimeDataHolder->vipLevelsData.empty());
}

TEST_F(LevelFunnelTest, VersionsBeforeAndAfterTheConfigurationIsApplied) {
    TwoFunnelsWithControlBeforeInit(1);
    ABTestControl* control = ABTestControl::Instance();
    // Before the configuration is applied, the index 1 set on the control decides both the funnel
    // read and the version reported.
    EXPECT_EQ(FirstDayOfCurrentFunnel(), 2);
    EXPECT_EQ(control->GetABVersion(Check::LevelFunnel), 1);

    VN_ABTest_ABTestConfigUserHelper::UpdateConfigData();
    EXPECT_TRUE(control->IsInitialized());
    // The configuration puts LevelFunnel on version 0, whose first day has 1 level.
    EXPECT_EQ(FirstDayOfCurrentFunnel(), 1);
    struct Case {
        Check check;
        int version;
    };
    // A version of 0 does not tell whether a check belongs to the test: LevelFunnel and TwoEyes
    // both have it, yet only LevelFunnel is part of the test. ChooseMechanics has version 2 and is
    // not part of it either.
    for (Case c :
         {Case{Check::LevelFunnel, 0}, Case{Check::ChooseMechanics, 2}, Case{Check::TwoEyes, 0},
          Case{Check::BattleRV, 0}, Case{Check::SkipLevel, 0}, Case{Check::Gld_changes, 0}}) {
        EXPECT_EQ(control->GetABVersion(c.check), c.version) << ABTestControl::CheckName(c.check);
        EXPECT_EQ(control->IsThisPartOfTheTest(c.check), c.check == Check::LevelFunnel);
    }
    // The control branch leaves the last index handed out as it was.
    EXPECT_EQ(control->LevelFunnel, 1);
}

TEST_F(LevelFunnelTest, ApplyingTheConfigurationTracesTheControlBranch) {
    TwoFunnelsWithControlBeforeInit(0);
    DebugHelper::tracesEnabled = true;
    engine::log::Capture log;
    VN_ABTest_ABTestConfigUserHelper::UpdateConfigData();
    VN_ABTest_ABTestConfigUserHelper::UpdateConfigData();
    // The trace is looked for after both applications, so this expectation holds whichever of the
    // two calls wrote it.
    EXPECT_TRUE(log.Contains("[blue] control Level funnal are loading"));
    ABTestControl::Instance()->IsThisPartOfTheTest(Check::LevelFunnel);
    // The switch is static, so it is turned back off as soon as the last call that should trace
    // has run; the capture already holds the lines.
    DebugHelper::tracesEnabled = false;
    EXPECT_TRUE(log.Contains("[yellow] LevelFunnel are loading"));
}

TEST_F(LevelFunnelTest, AnIndexOutsideTheFunnelsIsReportedOnceAndFunnelZeroIsUsed) {
    // The capture opens before the funnels are authored, so an error reported during their setup
    // would be counted too.
    engine::log::Capture log;
    TwoFunnelsWithControlBeforeInit(5);
    EXPECT_EQ(FirstDayOfCurrentFunnel(), 1);
    // Index 5 has no entry among 2 funnels, so both reads fall back to funnel 0 with its 1-level
    // day. Reading twice shows that the error is not repeated at each call.
    EXPECT_EQ(FirstDayOfCurrentFunnel(), 1);
    EXPECT_EQ(log.Count(engine::log::Level::Error), 1);
    EXPECT_TRUE(log.Contains("selected funnel 5 is outside the 2 authored; funnel 0 is used"));
}

TEST_F(LevelFunnelTest, SceneTablesAreReadAgainFromTheFunnelSelectedByTheConfiguration) {
    UseControl(1);
    UseFunnels({test_support::ReadFunnel(test_support::FunnelJson({"Core1"})),
                test_support::ReadFunnel(test_support::FunnelJson({"Core2", "Core3"}))});
    auto* data = VN_DataControl_GameDataController::Instance();
    // This read before the switch matters: if the tables were kept from funnel 1, the checks below
    // would still see its 2 steps and its Core2 after the configuration has selected funnel 0.
    EXPECT_EQ(data->MainScenesData().progressionDatas.size(), 2u);
    VN_ABTest_ABTestConfigUserHelper::UpdateConfigData();
    EXPECT_EQ(data->MainScenesData().progressionDatas.size(), 1u);
    EXPECT_TRUE(data->GetCoreSceneData("Core1").has_value());
    EXPECT_FALSE(data->GetCoreSceneData("Core2").has_value());
}

}  // namespace
