#include "foundation/scene_management/loader_data_preparer.h"

#include <stdexcept>

#include "foundation/utility.h"

namespace Core {

namespace {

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

}  // namespace

VN_SceneManagement_ActiveSceneBundle BundleForCore(
    const std::string& coreName, const VN_SceneManagement_MainDataContainer& main,
    const VN_SceneManagement_CoreScenesDataContainer& core, int progression) {
    using Lists = VN_Utility_CollectionHelper;
    VN_SceneManagement_ActiveSceneBundle bundle;
    bundle.Add(Item(SceneType::Core, {coreName}));
    bundle.Add(Item(SceneType::Environment,
                    Lists::GetModularItem(Either(core.environmentScenes, main.environmentScenes),
                                          progression)));
    bundle.Add(Item(SceneType::UI,
                    Lists::GetModularItem(Either(core.uiScenes, main.uiScenes), progression)));
    bundle.Add(Item(SceneType::Level, Lists::GetModularItem(core.coreProgressions, progression)));
    return bundle;
}

void VN_SceneManagement_LoaderDataPreparer::SetUpInstance() {
    _mainScenesData = SceneTableSource::MainScenesData();
    CheckSceneTables(SceneTableSource::FunnelName(), _mainScenesData,
                     SceneTableSource::CoreScenesData);
}

std::optional<VN_SceneManagement_SceneSerializationData>
VN_SceneManagement_LoaderDataPreparer::GetAdditionalCore(const std::string& id) const {
    for (const auto& entry : _mainScenesData.additionalCoresList) {
        if (entry.coreId == id) {
            return entry.scene;
        }
    }
    return std::nullopt;
}

VN_SceneManagement_SceneSerializationData VN_SceneManagement_LoaderDataPreparer::GetCurrentCore()
    const {
    return VN_Utility_CollectionHelper::GetModularItem(_mainScenesData.progressionCores,
                                                       SceneTableSource::MainProgression());
}

VN_SceneManagement_CoreScenesDataContainer VN_SceneManagement_LoaderDataPreparer::CoreTable(
    const std::string& coreName) const {
    auto table = SceneTableSource::CoreScenesData(coreName);
    if (!table) {
        throw std::runtime_error("SCENES: [" + SceneTableSource::FunnelName() + "] core '" +
                                 coreName + "' has no scene table related to it");
    }
    return *table;
}

VN_SceneManagement_ActiveSceneBundle
VN_SceneManagement_LoaderDataPreparer::GetActiveSceneBundleForCore(
    const std::string& coreName) const {
    return BundleForCore(coreName, _mainScenesData, CoreTable(coreName),
                         SceneTableSource::CoreProgression(coreName));
}

VN_SceneManagement_SceneSerializationData
VN_SceneManagement_LoaderDataPreparer::GetCurrentLevelForCore(const std::string& coreName) const {
    return VN_Utility_CollectionHelper::GetModularItem(CoreTable(coreName).coreProgressions,
                                                       SceneTableSource::CoreProgression(coreName));
}

}  // namespace Core
