/*
 * Copies text sent through the static SetLockedText into the label, listening from OnEnable to
 * OnDisable, so text sent while it is disabled does not reach it.
 */
#include "store/room_locked_ui.h"

namespace BaseProject::StoreSystem {

void RoomLockedUI::OnEnable() {
    VN_UISystem_UIElement::OnEnable();
    SetLockedText.AddListener(this, &RoomLockedUI::OnSetLockedText);
}

void RoomLockedUI::OnDisable() {
    VN_UISystem_UIElement::OnDisable();
    SetLockedText.RemoveListener(this, &RoomLockedUI::OnSetLockedText);
}

void RoomLockedUI::OnSetLockedText(const std::string& lockedText) {
    if (engine::Text* label = text.get()) {
        label->set_text(lockedText);
    }
}

}  // namespace BaseProject::StoreSystem
