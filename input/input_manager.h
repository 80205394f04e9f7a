#pragma once
// The one way gameplay hears the finger: each frame the primary pointer becomes Tap (a press
// begins off the user interface), Hold (every frame of such a press) and Up (every release).

#include <string_view>

#include "foundation/singleton.h"
#include "input/touch_phase.h"
#include "platform/callback_list.h"
#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/render/camera.h"
#include "platform/resources.h"

namespace engine {
class PointerInput;
}

namespace Core {

// The authored settings of the manager, from the data asset "InputManager".
struct InputManagerSettings {
    bool enableUIClick = false;
};
void ReadAsset(const engine::AssetReader& reader, InputManagerSettings& out);

class VN_Input_InputManager : public VN_Patterns_SingletonMono<VN_Input_InputManager> {
  public:
    static constexpr std::string_view kFullTypeName = "Core.VN_Input_InputManager";

    // Shared by the handlers of every scene; raised in that order within a frame.
    inline static engine::CallbackList<> Tap;
    inline static engine::CallbackList<> Hold;
    inline static engine::CallbackList<> Up;

    // True: presses over the user interface still count as game taps.
    bool enableUIClick = false;

    // The camera for pointer rays; when none is set (or it is gone), the scene's main camera
    // is taken and kept.
    engine::Camera* MainCam();
    void set_MainCam(engine::Camera* camera) { _mainCam = camera; }

    // The current press started on the user interface.
    bool IsTappedUI() const { return _isTappedUI; }

    // From MainCam through the pointer's position; a ray along no direction without a camera.
    engine::Ray GetTouchRay();
    // The pointer's position on the screen, in pixels from the bottom-left corner.
    engine::Vec2 TouchPosition() const;
    // Whether the pointer is over a user-interface element (in a frame where a press began:
    // whether it began over one), unless enableUIClick lets such presses through; there is
    // one finger, so the id is not used.
    bool IsPointerOnUIObject(int touchFingerID) const;
    void HandleTouch(int touchFingerId, TouchPhase phase);
    void HandleTouchDown();
    void HandleTapHold();
    void HandleTouchUp();

    // Reads the authored settings. The platform reports a single pointer, so there is no
    // multi-touch to switch off.
    void SetUpInstance() override;
    void Update() override;

  private:
    engine::PointerInput& pointer() const;

    engine::Ref<engine::Camera> _mainCam;
    bool _isTappedUI = false;
};

}  // namespace Core
