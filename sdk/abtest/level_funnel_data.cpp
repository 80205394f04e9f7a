/*
 * Reads one funnel asset into shared tables and refuses it when a core would be left without the
 * scenes it needs. The two core tables are read before the relations, because a relation may name
 * one of them and then shares that very table. CheckCores runs last, over the finished tables, so
 * a mistake in the asset shows up at reading and not when a level is loaded.
 */
#include "sdk/abtest/level_funnel_data.h"

#include <string>

namespace BaseProject::ABTest {

using ::Core::VN_SceneManagement_CoreSceneDataRelation;
using ::Core::VN_SceneManagement_CoreSceneDataRelations;
using ::Core::VN_SceneManagement_CoreScenesData;
using ::Core::VN_SceneManagement_MainScenesData;

namespace {

// Fills the table while it is still mutable, then returns it as pointer to const, so the holders
// that share it cannot change it. The type T selects which ReadAsset overload runs.
template <class T>
std::shared_ptr<const T> ReadMember(const engine::AssetReader& reader, std::string_view key) {
    auto member = std::make_shared<T>();
    ReadAsset(reader.Object(key), *member);
    return member;
}

std::shared_ptr<const VN_SceneManagement_CoreScenesData> ReadRelationTable(
    const engine::AssetReader& relation, const VN_ABTest_LevelFunnelData& funnel) {
    engine::AssetReader table = relation.At("coreScenesData");
    // A string is the name of a funnel table; any other value is read as a table in place, with
    // its own copy of the data.
    if (!table.json().is_string()) {
        return ReadMember<VN_SceneManagement_CoreScenesData>(relation, "coreScenesData");
    }
    std::string name = table.AsString();
    if (name == "core1Data") {
        return funnel.core1Data;
    }
    if (name == "vipData") {
        return funnel.vipData;
    }
    // Nothing is returned after this call, so the function relies on Fail not coming back. A name
    // such as "core2Data" ends here.
    relation.Fail("coreScenesData",
                  "names \"" + name + "\"; a shared core table is \"core1Data\" or \"vipData\"");
}

// The funnel must already hold core1Data and vipData; otherwise a relation that names one would
// store a null pointer.
VN_SceneManagement_CoreSceneDataRelations ReadRelations(const engine::AssetReader& reader,
                                                        const VN_ABTest_LevelFunnelData& funnel) {
    VN_SceneManagement_CoreSceneDataRelations relations;
    for (const engine::AssetReader& item : reader.Array("coreDatas")) {
        VN_SceneManagement_CoreSceneDataRelation relation;
        ReadAsset(item.At("coreScene"), relation.coreScene);
        relation.coreScenesData = ReadRelationTable(item, funnel);
        relations.coreDatas.push_back(std::move(relation));
    }
    return relations;
}

// Every core the game can ask for must make a whole set of scenes.
void CheckCore(const engine::AssetReader& reader, std::string_view key, const std::string& coreName,
               const VN_ABTest_LevelFunnelData& funnel) {
    const VN_SceneManagement_CoreSceneDataRelation* relation =
        funnel.coreSceneDataRelations->Find(coreName);
    if (!relation) {
        reader.Fail(key, "core \"" + coreName + "\" has no relation in coreSceneDataRelations");
    }
    // Both pointers hold here: a missing relation has failed above, and ReadRelationTable either
    // returns a table or fails.
    const VN_SceneManagement_CoreScenesData& table = *relation->coreScenesData;
    // One list may be empty as long as the other is not: a core table without environment scenes
    // passes if the main table has at least one.
    if (table.environmentScenes.empty() && funnel.mainScenesData->environmentScenes.empty()) {
        reader.Fail(key, "core \"" + coreName + "\" has no environment scene to load");
    }
    if (table.uiScenes.empty() && funnel.mainScenesData->uiScenes.empty()) {
        reader.Fail(key, "core \"" + coreName + "\" has no UI scene to load");
    }
}

void CheckCores(const engine::AssetReader& reader, const VN_ABTest_LevelFunnelData& funnel) {
    for (const auto& step : funnel.mainScenesData->progressionDatas) {
        CheckCore(reader, "mainScenesData.progressionDatas", step.core.Name(), funnel);
    }
    for (const auto& core : funnel.mainScenesData->additionalCoresList) {
        CheckCore(reader, "mainScenesData.additionalCoresList", core.sceneSerializationData.Name(),
                  funnel);
    }
    // This also covers cores that have a relation but appear in neither list above.
    for (const auto& relation : funnel.coreSceneDataRelations->coreDatas) {
        CheckCore(reader, "coreSceneDataRelations", relation.coreScene.Name(), funnel);
    }
}

}  // namespace

void ReadAsset(const engine::AssetReader& reader, VN_ABTest_LevelFunnelData& out) {
    out.mainScenesData = ReadMember<VN_SceneManagement_MainScenesData>(reader, "mainScenesData");
    out.core1Data = ReadMember<VN_SceneManagement_CoreScenesData>(reader, "core1Data");
    out.vipData = ReadMember<VN_SceneManagement_CoreScenesData>(reader, "vipData");
    // The funnel is passed half filled; ReadRelations uses only core1Data and vipData from it,
    // which are set just above.
    out.coreSceneDataRelations = std::make_shared<const VN_SceneManagement_CoreSceneDataRelations>(
        ReadRelations(reader.Object("coreSceneDataRelations"), out));
    out.vipLevelPlayTimeDataHolder = ReadMember<VipLevels::VN_VipLevels_VipLevelDataHolder>(
        reader, "vipLevelPlayTimeDataHolder");
    out.unlockItemsDataHolder =
        ReadMember<UnlockScreenSystem::VN_UnlockScreenSystem_UnlockItemsDataHolder>(
            reader, "unlockItemsDataHolder");
    out.unlocksWithoutLoadingData =
        ReadMember<UnlockScreenSystem::VN_UnlockScreenSystem_UnlocksWithoutLoadingData>(
            reader, "unlocksWithoutLoadingData");
    out.daysData = ReadMember<DaySystem::VN_DaySystem_DaysData>(reader, "daysData");
    // Needs mainScenesData and coreSceneDataRelations, as it dereferences both without a null
    // check.
    CheckCores(reader, out);
}

}  // namespace BaseProject::ABTest
