/*
 * Caches two scene tables of the current level funnel, each fetched when first needed. While
 * enabled, the controller is subscribed to A/B configuration changes; UpdateConfigData then
 * empties both caches, and the next read asks the funnel manager again.
 */
#include "foundation/data_control/game_data_controller.h"

#include "sdk/abtest/ab_test_config_user_helper.h"
#include "sdk/abtest/level_funnel_manager.h"

namespace Core {

using BaseProject::ABTest::VN_ABTest_ABTestConfigUserHelper;
using BaseProject::ABTest::VN_ABTest_LevelFunnelManager;

const VN_SceneManagement_CoreSceneDataRelations&
VN_DataControl_GameDataController::CoreSceneDataRelations() {
    if (!_coreSceneDataRelations) {
        _coreSceneDataRelations =
            VN_ABTest_LevelFunnelManager::GetCurrentLevelFunnel().coreSceneDataRelations;
    }
    return *_coreSceneDataRelations;
}

const VN_SceneManagement_MainScenesData& VN_DataControl_GameDataController::MainScenesData() {
    if (!_mainScenesData) {
        _mainScenesData = VN_ABTest_LevelFunnelManager::GetCurrentLevelFunnel().mainScenesData;
    }
    return *_mainScenesData;
}

VN_SceneManagement_MainDataContainer VN_DataControl_GameDataController::GetMainScenesData() {
    // Called for its side effect: it fills _mainScenesData, which would otherwise still be null on
    // a first call or after a configuration change.
    MainScenesData();
    return VN_SceneManagement_MainDataContainer(_mainScenesData);
}

std::optional<VN_SceneManagement_CoreScenesDataContainer>
VN_DataControl_GameDataController::GetCoreSceneData(const std::string& coreName) {
    const VN_SceneManagement_CoreSceneDataRelation* relation =
        CoreSceneDataRelations().Find(coreName);
    if (!relation) {
        return std::nullopt;
    }
    return VN_SceneManagement_CoreScenesDataContainer(relation->coreScenesData);
}

void VN_DataControl_GameDataController::UpdateConfigData() {
    // Both caches go together; dropping only one could leave tables from two different funnels in
    // use side by side.
    _coreSceneDataRelations.reset();
    _mainScenesData.reset();
}

void VN_DataControl_GameDataController::SetUpInstance() {
    dontDestroyOnLoad = true;
}

void VN_DataControl_GameDataController::OnEnable() {
    // Paired with the unsubscribe in OnDisable, so the subscription lasts only while the component
    // is enabled.
    VN_ABTest_ABTestConfigUserHelper::OnConfigDataSubscribeEvent(this);
}

void VN_DataControl_GameDataController::OnDisable() {
    VN_ABTest_ABTestConfigUserHelper::OnConfigDataUnsubscribeEvent(this);
}

}  // namespace Core
