#pragma once
// Hands out the selected level funnel to every reader of level content. The funnels are the
// manager's authored list; its template is the resource "LevelFunnelManager", which names the
// funnel assets in order:
//   {"levelFunnelsData": ["LevelFunnels/MainFunnel", ...]}   (a funnel may also be in place)

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/singleton.h"
#include "platform/resources.h"
#include "sdk/abtest/ab_test_config_user.h"
#include "sdk/abtest/level_funnel_data.h"

namespace BaseProject::ABTest {

class VN_ABTest_LevelFunnelManager
    : public ::Core::VN_Patterns_SingletonMono<VN_ABTest_LevelFunnelManager>,
      public VN_ABTest_IABTestConfigUser {
  public:
    static constexpr std::string_view kFullTypeName =
        "BaseProject.ABTest.VN_ABTest_LevelFunnelManager";
    static constexpr const char* kTemplateName = "LevelFunnelManager";

    std::vector<std::shared_ptr<const VN_ABTest_LevelFunnelData>> levelFunnelsData;
    int selectedLevelFunnelIndex = 0;

    // The selected funnel. An index outside the list is a configuration error: it is logged
    // (once per selection) and funnel 0 is used. With no funnel at all there is no level
    // content to play: throws std::runtime_error.
    const VN_ABTest_LevelFunnelData& CurrentLevelFunnelData() const;
    // The manager's current funnel, the manager made from its template first when there is
    // none. Every reader of level content calls this.
    static const VN_ABTest_LevelFunnelData& GetCurrentLevelFunnel();
    // Selects the funnel the A/B test control hands out for the level funnel check.
    void UpdateConfigData() override;
    // Makes the manager from the "LevelFunnelManager" template when no instance exists; a
    // template that cannot be read throws engine::ResourceError naming the asset.
    static void InstantiateIfNull();
    // The manager, made from its template first when there is none.
    static VN_ABTest_LevelFunnelManager* Instance();

    void SetUpInstance() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    mutable bool _badIndexReported = false;
};

// The template's list of funnels, each a resource name or a funnel in place.
std::vector<std::shared_ptr<const VN_ABTest_LevelFunnelData>> ReadLevelFunnels(
    const engine::AssetReader& reader, engine::Resources& resources);

}  // namespace BaseProject::ABTest
