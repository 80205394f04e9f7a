#pragma once
// The scene tables the loader reads, copied out of the current level funnel: the main table
// (environment and UI scenes, the main progression's cores, the additional cores by id) and a
// core's own table (its environment and UI scenes, if any, and its levels).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/scene_management/scene_serialization_data.h"

namespace Core {

using SceneList = std::vector<VN_SceneManagement_SceneSerializationData>;

struct VN_SceneManagement_AdditionalCoreEntry {
    std::string coreId;
    VN_SceneManagement_SceneSerializationData scene;
};

class VN_SceneManagement_MainDataContainer {
  public:
    SceneList environmentScenes;
    SceneList uiScenes;
    SceneList progressionCores;  // the core of each main progression step
    std::vector<VN_SceneManagement_AdditionalCoreEntry> additionalCoresList;
};

class VN_SceneManagement_CoreScenesDataContainer {
  public:
    SceneList environmentScenes;  // empty: the main table's
    SceneList uiScenes;           // empty: the main table's
    SceneList coreProgressions;   // the level scene of each level of the core
};

// Where the tables and progressions come from (the level funnel and the progression system).
namespace SceneTableSource {
// The funnel's name, for error messages.
std::string FunnelName();
VN_SceneManagement_MainDataContainer MainScenesData();
// The core's own table; nothing when the funnel relates no table to that core.
std::optional<VN_SceneManagement_CoreScenesDataContainer> CoreScenesData(const std::string& core);
int MainProgression();
int CoreProgression(const std::string& core);
}  // namespace SceneTableSource

// Refuses, naming the funnel and the core or id, a table that cannot give a set to every core
// it can be asked for: a progression or id core without a relation or levels, an empty list of
// environment or UI scenes in both tables, or a missing "loadingScreenCore" / "vipCore" id.
using CoreTableLookup = std::function<std::optional<VN_SceneManagement_CoreScenesDataContainer>(
    const std::string& core)>;
void CheckSceneTables(const std::string& funnel, const VN_SceneManagement_MainDataContainer& main,
                      const CoreTableLookup& coreTable);

}  // namespace Core
