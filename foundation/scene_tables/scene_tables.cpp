/*
 * Reads the authored scene tables and refuses values that could not be played. The readers build
 * on one another: those of a step, a level and an additional core hand their scene to the reader
 * of a single name, so its refusal of an empty name holds for them too. The containers share a
 * finished table through a pointer to const, so nothing is changed through them.
 */
#include "foundation/scene_tables/scene_tables.h"

#include <utility>

namespace Core {

// Searches in list order, so the first of two relations for one core wins. The pointer leads into
// coreDatas and lasts only while that vector is left unchanged.
const VN_SceneManagement_CoreSceneDataRelation* VN_SceneManagement_CoreSceneDataRelations::Find(
    const std::string& coreName) const {
    for (const VN_SceneManagement_CoreSceneDataRelation& relation : coreDatas) {
        if (relation.coreScene.Name() == coreName) {
            return &relation;
        }
    }
    return nullptr;
}

// The data must not be null: the accessors dereference it unchecked.
VN_SceneManagement_MainDataContainer::VN_SceneManagement_MainDataContainer(
    std::shared_ptr<const VN_SceneManagement_MainScenesData> data)
    : _data(std::move(data)) {}

VN_SceneManagement_CoreScenesDataContainer::VN_SceneManagement_CoreScenesDataContainer(
    std::shared_ptr<const VN_SceneManagement_CoreScenesData> data)
    : _data(std::move(data)) {}

void ReadAsset(const engine::AssetReader& reader, VN_SceneManagement_SceneSerializationData& out) {
    out.sceneName = reader.AsString();
    if (out.sceneName.empty()) {
        reader.Fail("", "a scene is named by a non-empty string");
    }
}

void ReadAsset(const engine::AssetReader& reader, VN_SceneManagement_MainProgressionData& out) {
    ReadAsset(reader.At("core"), out.core);
}

void ReadAsset(const engine::AssetReader& reader, VN_SceneManagement_CoreProgressionData& out) {
    ReadAsset(reader.At("scene"), out.scene);
    // A level without the key gets 0, which the check below accepts; -1 is refused.
    out.coinGoal = reader.IntOr("coinGoal", 0);
    if (out.coinGoal < 0) {
        reader.Fail("coinGoal", "a coin goal is 0 (none) or more");
    }
}

void ReadAsset(const engine::AssetReader& reader, VN_SceneManagement_AdditionalCores& out) {
    out.coreId = reader.String("coreId");
    ReadAsset(reader.At("sceneSerializationData"), out.sceneSerializationData);
}

void ReadAsset(const engine::AssetReader& reader, VN_SceneManagement_MainScenesData& out) {
    out.environmentScenes =
        reader.ReadList<VN_SceneManagement_SceneSerializationData>("environmentScenes");
    out.uiScenes = reader.ReadList<VN_SceneManagement_SceneSerializationData>("uiScenes");
    out.progressionDatas =
        reader.ReadList<VN_SceneManagement_MainProgressionData>("progressionDatas");
    out.additionalCoresList =
        reader.ReadList<VN_SceneManagement_AdditionalCores>("additionalCoresList");
    if (out.progressionDatas.empty()) {
        reader.Fail("progressionDatas", "the main table needs at least one progression step");
    }
}

void ReadAsset(const engine::AssetReader& reader, VN_SceneManagement_CoreScenesData& out) {
    // Without the key the list in out stays as it was, which is empty for a new table.
    if (reader.Has("environmentScenes")) {
        out.environmentScenes =
            reader.ReadList<VN_SceneManagement_SceneSerializationData>("environmentScenes");
    }
    if (reader.Has("uiScenes")) {
        out.uiScenes = reader.ReadList<VN_SceneManagement_SceneSerializationData>("uiScenes");
    }
    out.coreProgressions =
        reader.ReadList<VN_SceneManagement_CoreProgressionData>("coreProgressions");
    if (out.coreProgressions.empty()) {
        reader.Fail("coreProgressions", "a core table needs at least one level");
    }
    // Cleared first, so an object that is read into again does not keep an old factor when the key
    // is absent.
    out.coinGoalGrowthAfterTable.reset();
    if (reader.Has("coinGoalGrowthAfterTable")) {
        double growth = reader.Double("coinGoalGrowthAfterTable");
        // Negated so that NaN, which fails every ordered comparison, is refused as well; 1 passes
        // and 0.9 does not.
        if (!(growth >= 1)) {
            reader.Fail("coinGoalGrowthAfterTable",
                        "goals past the table grow by a factor of 1 or more");
        }
        out.coinGoalGrowthAfterTable = growth;
    }
}

}  // namespace Core
