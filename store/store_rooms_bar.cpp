#include "store/store_rooms_bar.h"

#include "platform/game_object.h"

namespace BaseProject::StoreSystem {

void RoomsDot::SetFull(bool full) {
    _full = full;
    if (engine::Image* dot = image.get()) {
        dot->set_color(full ? fullColor : emptyColor);
    }
}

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
            dot->SetFull(static_cast<int>(i) == data.roomIndex);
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
