#pragma once
// Turns every touch that begins on the game world into a speed-up of the knife and the bars;
// holding the finger down does not prolong it, tapping again does.
#include "input/input_handler.h"
#include "platform/object.h"

namespace Morvane::Morvane {

class MorvaneGameManager;

namespace Input {

class MorvaneInputHandler : public Core::VN_Input_InputHandler {
  public:
    engine::Ref<MorvaneGameManager> gameManager;

    void OnTap() override;
    void OnTapHold() override {}
    void OnTapUp() override {}
};

}  // namespace Input
}  // namespace Morvane::Morvane
