#pragma once
// Sits on the real camera and shows the best enabled virtual camera, blending to a new one
// over defaultBlendTime seconds of game time with an ease in-out (0 cuts at once).

#include <optional>

#include "platform/component.h"
#include "platform/ease.h"
#include "platform/object.h"
#include "platform/vcam/camera_state.h"
#include "platform/vcam/virtual_camera.h"

namespace engine {

// The blend counts from the end of the frame that made the change. The brain moves this
// object and sets the lens of the Camera here at the end of every frame, after the game's
// LateUpdate and the frame's destroys, so the view never lags the framings.
class CameraBrain final : public Component {
  public:
    // Read when a blend starts; the game sets it before each change.
    float defaultBlendTime = 2;
    Ease blendEase = Ease::InOutSine;
    // Blend on real time instead of game time.
    bool ignoreTimeScale = false;

    // The camera shown, or being blended to; before the brain's first frame, the one it
    // will show (that first choice is a cut). Nullptr when no virtual camera is enabled.
    VirtualCamera* ActiveVirtualCamera();
    bool IsBlending() const { return _blend.has_value(); }
    // 0 to 1 through the running blend (before the ease); 1 when not blending.
    float blendProgress() const;
    // The view last applied.
    const CameraState& output() const { return _output; }

    // One step of `seconds`: what the frame hook runs; for tests and manual drivers.
    void ManualUpdate(float seconds);

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Blend {
        Ref<VirtualCamera> from;  // followed while alive
        CameraState fromState;    // its last framing, or the view where a blend was cut off
        float duration = 0;
        float elapsed = 0;
    };
    // True when a blend starts.
    bool Choose(VirtualCamera* best);
    void Apply(const CameraState& state);

    Ref<VirtualCamera> _live;
    bool _chosen = false;
    bool _hasOutput = false;
    std::optional<Blend> _blend;
    CameraState _output;
    int _hook = 0;
};

}  // namespace engine
