/*
 * Activate sends the camera change, starts a delayed step for the room's UI and tells the rooms
 * bar straight away. The delayed ShowRoomUi then picks the bar or the locked notice. UI elements
 * are reached by id or through static callbacks, so the room holds no reference to them.
 */
#include "store/room.h"

#include "foundation/events/camera_events.h"
#include "foundation/events/ui_events.h"
#include "platform/game_object.h"
#include "store/room_locked_ui.h"
#include "store/store_rooms_bar.h"

namespace BaseProject::StoreSystem {

namespace {
using ::Core::Events::UIEvents::VN_Events_HideUIItemEvent;
using ::Core::Events::UIEvents::VN_Events_ShowUIItemEvent;
}  // namespace

std::string VN_StoreSystem_Room::LockedText() const {
    return kLockedTextPrefix + std::to_string(openAtDay);
}

void VN_StoreSystem_Room::Activate(float uiDelay) {
    if (::Core::VN_CameraSystem_CameraController* camera = cameraController.get()) {
        ::Core::Events::VN_Events_Camera_CameraChangeEvent::Send(camera->CameraCode(), 2 * uiDelay);
    }
    if (isActiveAndEnabled()) {
        StartRoutine(engine::Steps({
            [uiDelay] { return engine::Wait::Seconds(uiDelay); },
            [this] {
                ShowRoomUi();
                return engine::Wait::Done();
            },
        }));
    }
    StoreRoomsBar::SetData.Invoke(StoreRoomUIData{_roomIndex, gameObject()->name(), _isLocked});
}

void VN_StoreSystem_Room::ShowRoomUi() {
    // Read when the delay ends, so a lock changed during the wait decides what is shown here,
    // while the rooms bar was given the earlier value.
    if (_isLocked) {
        // The notice is shown before its text is sent, because RoomLockedUI listens to
        // SetLockedText only while it is enabled.
        VN_Events_ShowUIItemEvent::Send(kLockedElementId);
        RoomLockedUI::SetLockedText.Invoke(LockedText());
        VN_Events_HideUIItemEvent::Send(targetBarUIElement);
    } else {
        VN_Events_HideUIItemEvent::Send(kLockedElementId);
        VN_Events_ShowUIItemEvent::Send(targetBarUIElement);
    }
}

void VN_StoreSystem_Room::Deactivate() {
    VN_Events_HideUIItemEvent::Send(targetBarUIElement);
}

}  // namespace BaseProject::StoreSystem
