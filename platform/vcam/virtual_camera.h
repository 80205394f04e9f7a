#pragma once
// A framing the real camera can take: this object's pose (shaken by a CameraNoise here, if
// any) and a lens, competing by priority while enabled.

#include <cstdint>

#include "platform/component.h"
#include "platform/vcam/camera_state.h"

namespace engine {

// The CameraBrain shows the highest priority; the most recently enabled wins a tie.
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
