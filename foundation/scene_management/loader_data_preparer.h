#pragma once
// Turns a core name into the set of scenes to have loaded: the core scene, and the
// environment, UI and level scenes its progression points at (each list wrapped by its own
// length). The main table is the one of the funnel selected when the preparer is set up.

#include <optional>
#include <string>
#include <string_view>

#include "foundation/scene_management/active_scene_bundle.h"
#include "foundation/scene_tables/scene_tables.h"
#include "foundation/singleton.h"

namespace Core {

// The set for `coreName` at core progression `progression` (the algorithm alone).
VN_SceneManagement_ActiveSceneBundle BundleForCore(
    const std::string& coreName, const VN_SceneManagement_MainDataContainer& main,
    const VN_SceneManagement_CoreScenesDataContainer& core, int progression);

class VN_SceneManagement_LoaderDataPreparer
    : public VN_Patterns_SingletonMono<VN_SceneManagement_LoaderDataPreparer> {
  public:
    static constexpr std::string_view kFullTypeName = "Core.VN_SceneManagement_LoaderDataPreparer";

    // The scene of the first additional core with that id; nothing when there is none.
    std::optional<VN_SceneManagement_SceneSerializationData> GetAdditionalCore(
        const std::string& id) const;
    // The core of the main progression's step at the main progression, wrapped.
    VN_SceneManagement_SceneSerializationData GetCurrentCore() const;
    VN_SceneManagement_ActiveSceneBundle GetActiveSceneBundleForCore(
        const std::string& coreName) const;
    VN_SceneManagement_SceneSerializationData GetCurrentLevelForCore(
        const std::string& coreName) const;

    // Takes the current funnel's main table and checks the ids of its additional cores.
    void SetUpInstance() override;

  private:
    const VN_SceneManagement_MainDataContainer& Main() const;
    VN_SceneManagement_CoreScenesDataContainer CoreTable(const std::string& coreName) const;

    std::optional<VN_SceneManagement_MainDataContainer> _mainScenesData;
};

}  // namespace Core
