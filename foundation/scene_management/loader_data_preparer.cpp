/*
 * Builds scene sets from two tables: the main one, stored at set-up, and the core's own, fetched
 * anew on each request. SetUpInstance must run before any getter that goes through Main(). The
 * main progression chooses which core is current, while a core's own progression chooses its
 * environment, UI and level scenes. BundleForCore does that choosing from its arguments alone, and
 * the member functions gather those arguments for it.
 */
#include "foundation/scene_management/loader_data_preparer.h"

#include <stdexcept>

#include "foundation/data_control/game_data_controller.h"
#include "foundation/progression/progression_manager.h"
#include "foundation/scene_management/scene_tables.h"
#include "foundation/utility.h"
#include "sdk/abtest/level_funnel_manager.h"

namespace Core {

namespace {

using SceneList = std::vector<VN_SceneManagement_SceneSerializationData>;

// A core's own list replaces the main one entirely; the two are never merged. The result refers to
// one of the arguments, so it is valid only as long as that list is.
const SceneList& Either(const SceneList& own, const SceneList& main) {
    return own.empty() ? main : own;
}

VN_SceneManagement_ActiveSceneItem Item(SceneType type,
                                        const VN_SceneManagement_SceneSerializationData& scene) {
    VN_SceneManagement_ActiveSceneItem item;
    item.sceneSerializationData = scene;
    item.sceneType = type;
    item.sceneLoadingType = SceneLoadingType::Override;
    return item;
}

std::string FunnelName() {
    auto* funnels = BaseProject::ABTest::VN_ABTest_LevelFunnelManager::Instance();
    return "level funnel " + std::to_string(funnels->selectedLevelFunnelIndex);
}

}  // namespace

VN_SceneManagement_ActiveSceneBundle BundleForCore(
    const std::string& coreName, const VN_SceneManagement_MainDataContainer& main,
    const VN_SceneManagement_CoreScenesDataContainer& core, int progression) {
    using Lists = VN_Utility_CollectionHelper;
    VN_SceneManagement_ActiveSceneBundle bundle;
    // The order of these calls is the order of sceneItems, which the scene loader walks when it
    // asks for loads, so the core scene is requested first.
    bundle.Add(Item(SceneType::Core, {coreName}));
    // Each list wraps separately: with two environment scenes and three UI scenes, the same
    // pairing comes back every six steps of progression.
    bundle.Add(Item(SceneType::Environment,
                    Lists::GetModularItem(
                        Either(core.environmentScenes(), main.environmentScenes()), progression)));
    bundle.Add(Item(SceneType::UI,
                    Lists::GetModularItem(Either(core.uiScenes(), main.uiScenes()), progression)));
    // Levels come only from the core's table; the main table offers no fallback for them.
    bundle.Add(
        Item(SceneType::Level, Lists::GetModularItem(core.coreProgressions(), progression).scene));
    return bundle;
}

void VN_SceneManagement_LoaderDataPreparer::SetUpInstance() {
    _mainScenesData = VN_DataControl_GameDataController::Instance()->GetMainScenesData();
    CheckAdditionalCores(FunnelName(), *_mainScenesData);
}

const VN_SceneManagement_MainDataContainer& VN_SceneManagement_LoaderDataPreparer::Main() const {
    // Turns a call made before set-up into a clear error instead of a read from an empty optional.
    if (!_mainScenesData) {
        throw std::logic_error("SCENES: [LoaderDataPreparer] used before it was set up");
    }
    return *_mainScenesData;
}

std::optional<VN_SceneManagement_SceneSerializationData>
VN_SceneManagement_LoaderDataPreparer::GetAdditionalCore(const std::string& id) const {
    for (const auto& entry : Main().additionalCoresList()) {
        if (entry.coreId == id) {
            return entry.sceneSerializationData;
        }
    }
    return std::nullopt;
}

VN_SceneManagement_SceneSerializationData VN_SceneManagement_LoaderDataPreparer::GetCurrentCore()
    const {
    // This is the main progression, not the per-core one that the bundle and level lookups use.
    int main = VN_ProgressionSystem_ProgressionManager::Instance()->MainProgression();
    return VN_Utility_CollectionHelper::GetModularItem(Main().progressionDatas(), main).core;
}

VN_SceneManagement_CoreScenesDataContainer VN_SceneManagement_LoaderDataPreparer::CoreTable(
    const std::string& coreName) const {
    auto table = VN_DataControl_GameDataController::Instance()->GetCoreSceneData(coreName);
    // A core without a table stops here with the funnel and core named in the message, so callers
    // can use the result unchecked.
    if (!table) {
        throw std::runtime_error("SCENES: [" + FunnelName() + "] core '" + coreName +
                                 "' has no scene table related to it");
    }
    return *table;
}

VN_SceneManagement_ActiveSceneBundle
VN_SceneManagement_LoaderDataPreparer::GetActiveSceneBundleForCore(
    const std::string& coreName) const {
    int progression = VN_ProgressionSystem_ProgressionManager::GetProgressionForCore(coreName, 0);
    return BundleForCore(coreName, Main(), CoreTable(coreName), progression);
}

VN_SceneManagement_SceneSerializationData
VN_SceneManagement_LoaderDataPreparer::GetCurrentLevelForCore(const std::string& coreName) const {
    // Uses the same progression and list as the Level item in BundleForCore, so both agree on the
    // level. The temporary table lives to the end of the return expression, long enough for the
    // scene to be copied out.
    int progression = VN_ProgressionSystem_ProgressionManager::GetProgressionForCore(coreName, 0);
    return VN_Utility_CollectionHelper::GetModularItem(CoreTable(coreName).coreProgressions(),
                                                       progression)
        .scene;
}

}  // namespace Core
