#pragma once
// Hands out the scene tables of the current level funnel, read once and kept until the A/B
// test configuration is applied again (then the next read takes the newly selected funnel).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/scene_tables/scene_tables.h"
#include "foundation/singleton.h"
#include "sdk/abtest/ab_test_config_user.h"

namespace Core {

class VN_DataControl_GameDataController
    : public VN_Patterns_SingletonMono<VN_DataControl_GameDataController>,
      public BaseProject::ABTest::VN_ABTest_IABTestConfigUser {
  public:
    static constexpr std::string_view kFullTypeName = "Core.VN_DataControl_GameDataController";

    // The current funnel's tables (read from it on first use); for the caller's step, as the
    // next configuration drops them. Hold a container to keep a table.
    const VN_SceneManagement_CoreSceneDataRelations& CoreSceneDataRelations();
    const VN_SceneManagement_MainScenesData& MainScenesData();

    // The main table's lists; the container keeps the table alive.
    VN_SceneManagement_MainDataContainer GetMainScenesData();
    // The lists of the first relation naming that core scene; empty when no relation does.
    std::optional<VN_SceneManagement_CoreScenesDataContainer> GetCoreSceneData(
        const std::string& coreName);

    // Drops both caches.
    void UpdateConfigData() override;

    void SetUpInstance() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<const VN_SceneManagement_CoreSceneDataRelations> _coreSceneDataRelations;
    std::shared_ptr<const VN_SceneManagement_MainScenesData> _mainScenesData;
};

}  // namespace Core
