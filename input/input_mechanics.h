#pragma once
// Further ways to read the finger (swipes, rotations), declared so authored content can name
// them; none is built yet, and setting one up fails loudly instead of doing nothing.

#include <stdexcept>
#include <string>

namespace Core {

class VN_Input_InputManager;

enum class InputMechanicType { Swipe = 0 };

// What an unbuilt input mechanic throws from Init.
class NotImplementedError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

class VN_Input_InputMechanicBase {
  public:
    virtual ~VN_Input_InputMechanicBase() = default;
    virtual void Init(VN_Input_InputManager& inputManager) = 0;
};

class VN_Input_SwipeInput : public VN_Input_InputMechanicBase {
  public:
    // Throws NotImplementedError("Swipe input is not implemented. ").
    void Init(VN_Input_InputManager& inputManager) override;
};

class VN_Input_RotateInput : public VN_Input_InputMechanicBase {
  public:
    // Throws NotImplementedError("Rotate input is not implemented. ").
    void Init(VN_Input_InputManager& inputManager) override;
};

}  // namespace Core
