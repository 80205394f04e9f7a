#pragma once
// A framing the real camera can take: the pose of this object (shaken by a CameraNoise on
// the same object, if any) and a lens. While enabled it competes by priority; the
// CameraBrain on the real camera shows the highest-priority one, the most recently enabled
// winning a tie.

#include <cstdint>

#include "platform/component.h"
#include "platform/vcam/camera_state.h"

namespace engine {

class VirtualCamera final : public Component {
  public:
    int priority = 10;
    LensSettings lens;

    // The framing as of now: pose, lens and noise.
    CameraState State() const;
    // Orders ties: later enabled cameras count higher.
    std::uint64_t enableSerial() const { return _enableSerial; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::uint64_t _enableSerial = 0;
};

}  // namespace engine
