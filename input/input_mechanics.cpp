/*
 * Init throws in both mechanics before the manager is touched, so nothing is left half set up.
 */
#include "input/input_mechanics.h"

namespace Core {

void VN_Input_SwipeInput::Init(VN_Input_InputManager& /*inputManager*/) {
    throw NotImplementedError("Swipe input is not implemented. ");
}

void VN_Input_RotateInput::Init(VN_Input_InputManager& /*inputManager*/) {
    throw NotImplementedError("Rotate input is not implemented. ");
}

}  // namespace Core
