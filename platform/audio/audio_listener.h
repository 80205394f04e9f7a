#pragma once
// The ears of the scene, usually on the camera: 3D sounds are heard from the first enabled
// listener's pose. The global volume and pause apply to every sound of the engine.

#include "platform/component.h"

namespace engine {

class AudioListener final : public Component {
  public:
    static float volume();
    static void set_volume(float volume);
    static bool pause();
    static void set_pause(bool paused);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
