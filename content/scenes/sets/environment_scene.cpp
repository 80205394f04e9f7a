#include "content/scenes/sets/environment_scene.h"

#include "content/store/store_scenes.h"
#include "foundation/scene_management/environment_settings_setter.h"
#include "platform/engine.h"

namespace content::sets {

void BuildEnvironmentScene(engine::Scene& scene, const EnvironmentLook& look) {
    scene.set_environment(look.light);
    scene.CreateObject("EnvironmentSettings")
        ->AddComponent<Core::EnvironmentSettings::VN_SceneManagement_EnvironmentSettingsSetter>();
    if (look.room) {
        cutting_scene::BuildRoom(scene, look.surfaces);
        // What the player bought in the store stands beside the table.
        store::BuildStoreItemsBesideTheTable(scene);
    }
}

}  // namespace content::sets
