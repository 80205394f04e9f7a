#pragma once
// The development settings, from the data asset "DevelopmentSettings": whether every start-up
// wipes the saves, the build's mode (the frame-time overlay draws nothing in Release), and the
// kinds of scene that stay loaded across a core change when the next core uses the same one.

#include <vector>

#include "foundation/scene_management/scene_type.h"
#include "platform/resources.h"

namespace Core::DevelopmentSetting {

enum class ApplicationMode { Development = 0, Release = 1 };

}  // namespace Core::DevelopmentSetting

namespace Core {

class VN_GameManagement_DevelopmentSettings {
  public:
    bool deleteSaveData = false;
    DevelopmentSetting::ApplicationMode applicationMode =
        DevelopmentSetting::ApplicationMode::Development;
    std::vector<SceneType> sceneTypeToNotLoadIfSameExists;
};

// {"deleteSaveData": false, "applicationMode": "Development" | "Release",
//  "sceneTypeToNotLoadIfSameExists": ["Environment", ...]}
void ReadAsset(const engine::AssetReader& reader, VN_GameManagement_DevelopmentSettings& out);

}  // namespace Core
