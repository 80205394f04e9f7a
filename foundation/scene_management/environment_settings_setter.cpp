/*
 * Start passes the scene that holds this component's object to the engine's scene manager.
 */
#include "foundation/scene_management/environment_settings_setter.h"

#include "platform/engine.h"

namespace Core::EnvironmentSettings {

void VN_SceneManagement_EnvironmentSettingsSetter::Start() {
    engine().scenes().SetActiveScene(gameObject()->scene());
}

}  // namespace Core::EnvironmentSettings
