#pragma once
// The instruction line: shows an instruction's text in upper case for a while (real time),
// then hides it and runs the caller's action once.

#include <functional>

#include "foundation/events/guide_types.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace engine {
class GameObject;
class RichText;
}  // namespace engine

namespace Core::Guides {

class VN_Guide_Instructions : public engine::Component {
  public:
    using InstructionType = Core::Guides::InstructionType;

    engine::Ref<engine::RichText> TextBox;
    std::function<void()> AfterAction;
    // The text box while an instruction shows; empty otherwise.
    engine::Ref<engine::GameObject> OnObject;

    // The text box starts hidden, unless an instruction already shows.
    void Start() override;
    // Shows the line for `duration` unscaled seconds; a new line replaces one still showing
    // (whose action is then not run) and gets its whole time.
    void SetInstruction(InstructionType type, std::function<void()> action, float duration);
    // Hides the line and runs its action, once; nothing when no line shows.
    void ResetTheInstruction();

  private:
    engine::RoutineHandle _timer;
};

}  // namespace Core::Guides
