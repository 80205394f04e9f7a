/*
 * Zeroes the button's scale before switching it off, so whatever reveals it must undo both.
 */
#include "ui/guides/button_instructions.h"

#include "platform/game_object.h"

namespace Core::Guides {

void VN_Guide_ButtonInstructions::Start() {
    if (button) {
        button->transform()->set_localScale({0, 0, 0});
        button->SetActive(false);
    }
}

}  // namespace Core::Guides
