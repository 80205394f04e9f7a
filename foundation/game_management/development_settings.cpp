/*
 * Fills the settings object from its data asset, turning authored words into enum values. A word
 * that matches no known value is reported through the reader instead of falling back to a default.
 */
#include "foundation/game_management/development_settings.h"

namespace Core {

namespace {

SceneType SceneTypeNamed(const engine::AssetReader& item) {
    std::string name = item.AsString();
    // Only types listed here can be authored, so a new scene type must be added.
    for (SceneType type : {SceneType::Core, SceneType::Environment, SceneType::UI, SceneType::Level,
                           SceneType::Loader}) {
        if (name == NameOf(type)) {
            return type;
        }
    }
    item.Fail("", "'" + name + "' is no scene type");
}

}  // namespace

void ReadAsset(const engine::AssetReader& reader, VN_GameManagement_DevelopmentSettings& out) {
    out.deleteSaveData = reader.Bool("deleteSaveData");
    // The match is exact: "release" in lower case is rejected.
    std::string mode = reader.String("applicationMode");
    if (mode == "Development") {
        out.applicationMode = DevelopmentSetting::ApplicationMode::Development;
    } else if (mode == "Release") {
        out.applicationMode = DevelopmentSetting::ApplicationMode::Release;
    } else {
        reader.Fail("applicationMode", "must be \"Development\" or \"Release\"");
    }
    // Reading into an object already filled replaces its list rather than appending to it.
    out.sceneTypeToNotLoadIfSameExists.clear();
    for (const auto& item : reader.Array("sceneTypeToNotLoadIfSameExists")) {
        out.sceneTypeToNotLoadIfSameExists.push_back(SceneTypeNamed(item));
    }
}

}  // namespace Core
