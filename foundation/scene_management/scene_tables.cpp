#include "foundation/scene_management/scene_tables.h"

#include <stdexcept>

namespace Core {

namespace {

[[noreturn]] void Refuse(const std::string& funnel, const std::string& what) {
    throw std::runtime_error("SCENES: [" + funnel + "] " + what);
}

void CheckCore(const std::string& funnel, const VN_SceneManagement_MainDataContainer& main,
               const CoreTableLookup& coreTable, const std::string& core) {
    std::optional<VN_SceneManagement_CoreScenesDataContainer> table = coreTable(core);
    if (!table) {
        Refuse(funnel, "core '" + core + "' has no scene table related to it");
    }
    if (table->coreProgressions.empty()) {
        Refuse(funnel, "core '" + core + "' has no level scenes");
    }
    if (table->environmentScenes.empty() && main.environmentScenes.empty()) {
        Refuse(funnel, "core '" + core + "' has no environment scenes, nor has the main table");
    }
    if (table->uiScenes.empty() && main.uiScenes.empty()) {
        Refuse(funnel, "core '" + core + "' has no UI scenes, nor has the main table");
    }
}

}  // namespace

void CheckSceneTables(const std::string& funnel, const VN_SceneManagement_MainDataContainer& main,
                      const CoreTableLookup& coreTable) {
    if (main.progressionCores.empty()) {
        Refuse(funnel, "the main progression has no steps");
    }
    for (const char* id : {"loadingScreenCore", "vipCore"}) {
        bool found = false;
        for (const auto& entry : main.additionalCoresList) {
            found = found || entry.coreId == id;
        }
        if (!found) {
            Refuse(funnel, std::string("no additional core has the id '") + id + "'");
        }
    }
    for (const auto& core : main.progressionCores) {
        CheckCore(funnel, main, coreTable, core.Name());
    }
    for (const auto& entry : main.additionalCoresList) {
        CheckCore(funnel, main, coreTable, entry.scene.Name());
    }
}

}  // namespace Core
