/*
 * Shows one instruction line at a time, with OnObject marking that a line is up. SetInstruction
 * fills the text box and starts a timer routine, whose second call goes to ResetTheInstruction to
 * hide the line and run the action.
 */
#include "ui/guides/instructions.h"

#include <cctype>
#include <string>

#include "platform/game_object.h"
#include "platform/ui/rich_text.h"
#include "ui/guides/guide_looks.h"

namespace Core::Guides {

namespace {
std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        // The cast keeps bytes above 127 from reaching toupper as negative numbers, which it does
        // not accept. Characters such as & stay as they are.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return upper;
}
}  // namespace

// An instruction asked for before the first frame keeps showing.
void VN_Guide_Instructions::Start() {
    if (TextBox && !OnObject) {
        TextBox->gameObject()->SetActive(false);
    }
}

void VN_Guide_Instructions::SetInstruction(InstructionType type, std::function<void()> action,
                                           float duration) {
    if (!TextBox) {
        return;
    }
    // Left running, the old timer would hide the new line too early.
    StopRoutine(_timer);
    TextBox->set_text(UpperCase(InstructionText(type)));
    OnObject = TextBox->gameObject();
    OnObject->SetActive(true);
    AfterAction = std::move(action);
    bool waited = false;
    _timer = StartRoutine([this, waited, duration]() mutable {
        if (!waited) {
            waited = true;
            return engine::Wait::RealSeconds(duration);
        }
        ResetTheInstruction();
        return engine::Wait::Done();
    });
}

void VN_Guide_Instructions::ResetTheInstruction() {
    if (!OnObject) {
        return;
    }
    OnObject->SetActive(false);
    OnObject.reset();
    // Both members are emptied before the call, so an instruction started by the action is not
    // wiped afterwards.
    std::function<void()> after = std::move(AfterAction);
    AfterAction = nullptr;
    if (after) {
        after();
    }
}

}  // namespace Core::Guides
