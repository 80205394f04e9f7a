#pragma once
// One-purpose pieces: a thing that goes away at the first tap on the world, the end-level
// animation's haptic, the test whether a rect is wholly on screen, and the flag that says a
// choose bar is up.

#include "input/input_handler.h"
#include "platform/component.h"

namespace engine {
class RectTransform;
}

namespace Core::UISystem {

// Switches its own object off at a tap (a tap off the interface, as the input manager tells).
class VN_Extras_DeactivateOnClick : public VN_Input_InputHandler {
  public:
    void OnTap() override;
};

// Called by the end-level animation's authored events.
class UiEndLevelAnimationControl : public engine::Component {
  public:
    void Vib();
};

class VN_UI_RectTransformVisibility {
  public:
    // All four world corners inside the screen, from (0, 0) to (width, height).
    static bool IsVisibleOnScreen(const engine::RectTransform& parent);
};

class VN_UIComponents_ChooseBarHelper {
  public:
    // True while a choose bar is shown.
    inline static bool isChooseBarEnable = false;
};

}  // namespace Core::UISystem
