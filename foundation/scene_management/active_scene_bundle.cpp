/*
 * Searches the set by kind in a linear pass, with Add relying on Contains to keep kinds unique.
 */
#include "foundation/scene_management/active_scene_bundle.h"

#include <algorithm>

namespace Core {

const char* NameOf(SceneType type) {
    switch (type) {
        case SceneType::Core:
            return "Core";
        case SceneType::Environment:
            return "Environment";
        case SceneType::UI:
            return "UI";
        case SceneType::Level:
            return "Level";
        case SceneType::Loader:
            return "Loader";
    }
    // Reached only by a value outside the named kinds, such as one cast from an integer.
    return "?";
}

void VN_SceneManagement_ActiveSceneBundle::Add(const VN_SceneManagement_ActiveSceneItem& item) {
    // The first item of a kind wins: adding a second Level scene leaves the set as it was, without
    // an error.
    if (!Contains(item.sceneType)) {
        sceneItems.push_back(item);
    }
}

bool VN_SceneManagement_ActiveSceneBundle::Contains(SceneType sceneType) const {
    return std::any_of(sceneItems.begin(), sceneItems.end(),
                       [&](const auto& item) { return item.sceneType == sceneType; });
}

std::string VN_SceneManagement_ActiveSceneBundle::GetScene(SceneType sceneType) const {
    for (const auto& item : sceneItems) {
        if (item.sceneType == sceneType) {
            return item.sceneSerializationData.Name();
        }
    }
    return "";
}

}  // namespace Core
