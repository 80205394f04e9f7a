#pragma once
// Placed in an environment scene: on its first frame makes its own scene the active one, so
// that scene's light is the one in force and new objects are made in it.

#include "platform/component.h"

namespace Core::EnvironmentSettings {

class VN_SceneManagement_EnvironmentSettingsSetter : public engine::Component {
  public:
    void Start() override;
};

}  // namespace Core::EnvironmentSettings
