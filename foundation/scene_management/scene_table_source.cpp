/*
 * Reads one asset into a struct of funnel name, main table and a table per core, and answers the
 * SceneTableSource queries from it. Each table query goes through Asset(), which asks the current
 * engine's resources every time instead of keeping a pointer here. The progression queries do not
 * touch the asset.
 */
#include <map>

#include "foundation/scene_management/scene_tables.h"
#include "platform/engine.h"

// SEAM(level-funnels): the tables come from the asset "SceneSets" and every progression reads 0
// until the level funnel's data controller and the progression system take over here.

namespace Core {

namespace {

struct SceneSetsAsset {
    std::string funnel;
    VN_SceneManagement_MainDataContainer main;
    std::map<std::string, VN_SceneManagement_CoreScenesDataContainer> cores;
};

// A missing key gives an empty list, so callers cannot tell it from a list authored empty.
SceneList Names(const engine::AssetReader& reader, std::string_view key) {
    SceneList out;
    if (reader.Has(key)) {
        for (const auto& item : reader.Array(key)) {
            out.push_back({item.AsString()});
        }
    }
    return out;
}

void ReadAsset(const engine::AssetReader& reader, SceneSetsAsset& out) {
    out.funnel = reader.String("funnel");
    out.main.environmentScenes = Names(reader, "environmentScenes");
    out.main.uiScenes = Names(reader, "uiScenes");
    out.main.progressionCores = Names(reader, "progressionCores");
    // Read without a Has check, so unlike the lists above this key is not treated as optional
    // here.
    for (const auto& entry : reader.Array("additionalCores")) {
        out.main.additionalCoresList.push_back({entry.String("coreId"), {entry.String("scene")}});
    }
    for (const auto& core : reader.Array("cores")) {
        VN_SceneManagement_CoreScenesDataContainer table;
        table.environmentScenes = Names(core, "environmentScenes");
        table.uiScenes = Names(core, "uiScenes");
        table.coreProgressions = Names(core, "levels");
        // A core listed twice keeps its last table: the second assignment replaces the first under
        // the same name.
        out.cores[core.String("core")] = table;
    }
}

const SceneSetsAsset& Asset() {
    return engine::Engine::Current().resources().Load<SceneSetsAsset>("SceneSets");
}

}  // namespace

namespace SceneTableSource {

std::string FunnelName() {
    return Asset().funnel;
}

VN_SceneManagement_MainDataContainer MainScenesData() {
    return Asset().main;
}

// An unknown core gives nullopt, which keeps it apart from a core whose table has empty lists.
std::optional<VN_SceneManagement_CoreScenesDataContainer> CoreScenesData(const std::string& core) {
    const auto& cores = Asset().cores;
    auto found = cores.find(core);
    if (found == cores.end()) {
        return std::nullopt;
    }
    return found->second;
}

int MainProgression() {
    return 0;
}

int CoreProgression(const std::string&) {
    return 0;
}

}  // namespace SceneTableSource

}  // namespace Core
