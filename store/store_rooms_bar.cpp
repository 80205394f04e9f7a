/*
 * Repaints the rooms bar whenever a room's data is sent through the static SetData. The bar
 * listens only while enabled, so data sent while it is disabled does not reach it.
 */
#include "store/store_rooms_bar.h"

#include "platform/game_object.h"

namespace BaseProject::StoreSystem {

void StoreRoomsBar::OnEnable() {
    VN_UISystem_UIElement::OnEnable();
    SetData.AddListener(this, &StoreRoomsBar::Set);
}

void StoreRoomsBar::OnDisable() {
    VN_UISystem_UIElement::OnDisable();
    SetData.RemoveListener(this, &StoreRoomsBar::Set);
}

void StoreRoomsBar::Set(const StoreRoomUIData& data) {
    for (std::size_t i = 0; i < roomsDots.size(); ++i) {
        if (RoomsDot* dot = roomsDots[i].get()) {
            // Every dot is rewritten, which clears the one filled before; with three dots, index 1
            // fills the middle one.
            dot->SetDot(static_cast<int>(i) == data.roomIndex
                            ? ::Core::UISystem::UiDotBarStep::Finish
                            : ::Core::UISystem::UiDotBarStep::NotStarted);
        }
    }
    if (engine::Text* label = roomNameLabel.get()) {
        label->set_text(data.roomName);
    }
    if (engine::Image* lock = lockImage.get()) {
        lock->gameObject()->SetActive(data.isLocked);
    }
}

}  // namespace BaseProject::StoreSystem
