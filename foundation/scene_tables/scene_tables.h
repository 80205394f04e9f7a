#pragma once
// The authored scene tables of a level funnel: which core each main progression step plays,
// each core's level scenes, and the environment and UI scenes chosen with them. Read-only data;
// the game data controller hands out the current funnel's tables and the scene loader turns
// them into the set of scenes to load.
//
// In the assets a scene reference is the scene's name as a string.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/resources.h"

namespace Core {

// One scene, by name.
struct VN_SceneManagement_SceneSerializationData {
    std::string sceneName;

    const std::string& Name() const { return sceneName; }
    friend bool operator==(const VN_SceneManagement_SceneSerializationData& a,
                           const VN_SceneManagement_SceneSerializationData& b) {
        return a.Name() == b.Name();
    }
};

// One step of the main progression: the core played at that step.
struct VN_SceneManagement_MainProgressionData {
    VN_SceneManagement_SceneSerializationData core;
};

// One level of a core: its level scene, and the coins the level asks for (0: no goal).
struct VN_SceneManagement_CoreProgressionData {
    VN_SceneManagement_SceneSerializationData scene;
    int coinGoal = 0;
};

// A core reached by id ("vipCore", "loadingScreenCore") rather than by progression.
struct VN_SceneManagement_AdditionalCores {
    std::string coreId;
    VN_SceneManagement_SceneSerializationData sceneSerializationData;
};

class VN_SceneManagement_MainScenesData {
  public:
    std::vector<VN_SceneManagement_SceneSerializationData> environmentScenes;
    std::vector<VN_SceneManagement_SceneSerializationData> uiScenes;
    // Never empty once read: a main progression always has a step to play.
    std::vector<VN_SceneManagement_MainProgressionData> progressionDatas;
    std::vector<VN_SceneManagement_AdditionalCores> additionalCoresList;
};

class VN_SceneManagement_CoreScenesData {
  public:
    // Empty lists fall back to the main table's.
    std::vector<VN_SceneManagement_SceneSerializationData> environmentScenes;
    std::vector<VN_SceneManagement_SceneSerializationData> uiScenes;
    // Never empty once read.
    std::vector<VN_SceneManagement_CoreProgressionData> coreProgressions;
    // Past the table's last level each further level's coin goal is the one before times this
    // (authored as "coinGoalGrowthAfterTable", at least 1); absent, the goals wrap with the
    // levels.
    std::optional<double> coinGoalGrowthAfterTable;
};

// Ties a core scene to its own table; tables are shared with the funnel that names them.
struct VN_SceneManagement_CoreSceneDataRelation {
    VN_SceneManagement_SceneSerializationData coreScene;
    std::shared_ptr<const VN_SceneManagement_CoreScenesData> coreScenesData;
};

class VN_SceneManagement_CoreSceneDataRelations {
  public:
    std::vector<VN_SceneManagement_CoreSceneDataRelation> coreDatas;

    // The first relation of that core scene, or nullptr.
    const VN_SceneManagement_CoreSceneDataRelation* Find(const std::string& coreName) const;
};

// The main table's four lists without copying them; keeps the table alive.
class VN_SceneManagement_MainDataContainer {
  public:
    explicit VN_SceneManagement_MainDataContainer(
        std::shared_ptr<const VN_SceneManagement_MainScenesData> data);

    const std::vector<VN_SceneManagement_SceneSerializationData>& environmentScenes() const {
        return _data->environmentScenes;
    }
    const std::vector<VN_SceneManagement_SceneSerializationData>& uiScenes() const {
        return _data->uiScenes;
    }
    const std::vector<VN_SceneManagement_MainProgressionData>& progressionDatas() const {
        return _data->progressionDatas;
    }
    const std::vector<VN_SceneManagement_AdditionalCores>& additionalCoresList() const {
        return _data->additionalCoresList;
    }

  private:
    std::shared_ptr<const VN_SceneManagement_MainScenesData> _data;
};

// A core table's three lists without copying them; keeps the table alive.
class VN_SceneManagement_CoreScenesDataContainer {
  public:
    explicit VN_SceneManagement_CoreScenesDataContainer(
        std::shared_ptr<const VN_SceneManagement_CoreScenesData> data);

    const std::vector<VN_SceneManagement_SceneSerializationData>& environmentScenes() const {
        return _data->environmentScenes;
    }
    const std::vector<VN_SceneManagement_SceneSerializationData>& uiScenes() const {
        return _data->uiScenes;
    }
    const std::vector<VN_SceneManagement_CoreProgressionData>& coreProgressions() const {
        return _data->coreProgressions;
    }
    std::optional<double> coinGoalGrowthAfterTable() const {
        return _data->coinGoalGrowthAfterTable;
    }

  private:
    std::shared_ptr<const VN_SceneManagement_CoreScenesData> _data;
};

// Readers. A scene reference is a non-empty string; a main table needs at least one step and a
// core table at least one level, so no index into them is ever taken modulo 0.
void ReadAsset(const engine::AssetReader& reader, VN_SceneManagement_SceneSerializationData& out);
void ReadAsset(const engine::AssetReader& reader, VN_SceneManagement_MainProgressionData& out);
void ReadAsset(const engine::AssetReader& reader, VN_SceneManagement_CoreProgressionData& out);
void ReadAsset(const engine::AssetReader& reader, VN_SceneManagement_AdditionalCores& out);
void ReadAsset(const engine::AssetReader& reader, VN_SceneManagement_MainScenesData& out);
void ReadAsset(const engine::AssetReader& reader, VN_SceneManagement_CoreScenesData& out);

}  // namespace Core
