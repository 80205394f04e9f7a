#pragma once
// A set of scenes loaded side by side (core, environment, UI, level), each item a scene
// reference with its kind. A set holds at most one scene of each kind.

#include <string>
#include <vector>

#include "foundation/scene_management/scene_type.h"
#include "foundation/scene_tables/scene_tables.h"

namespace Core {

class VN_SceneManagement_ActiveSceneItem {
  public:
    VN_SceneManagement_SceneSerializationData sceneSerializationData;
    SceneType sceneType = SceneType::Core;
    SceneLoadingType sceneLoadingType = SceneLoadingType::Override;

    // Same kind and the same scene name.
    friend bool operator==(const VN_SceneManagement_ActiveSceneItem& a,
                           const VN_SceneManagement_ActiveSceneItem& b) {
        return a.sceneType == b.sceneType && a.sceneSerializationData == b.sceneSerializationData;
    }
};

class VN_SceneManagement_ActiveSceneBundle {
  public:
    std::vector<VN_SceneManagement_ActiveSceneItem> sceneItems;  // in insertion order

    // Appends the item unless the set already holds one of its kind.
    void Add(const VN_SceneManagement_ActiveSceneItem& item);
    bool Contains(SceneType sceneType) const;
    // The scene name of the item of that kind, or "" when there is none.
    std::string GetScene(SceneType sceneType) const;
    bool empty() const { return sceneItems.empty(); }
};

}  // namespace Core
