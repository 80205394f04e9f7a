#pragma once
// One room of the store: the camera that frames it, the day it opens on, and the UI element
// that holds its store buttons. Activating it moves the camera there and, after the UI's
// delay, shows its buttons or, while it is locked, the "UNLOCK AT DAY n" notice.

#include <string>

#include "cutting/camera/camera_controller.h"
#include "platform/component.h"
#include "platform/object.h"

namespace BaseProject::StoreSystem {

// What the rooms bar shows of the room on screen.
struct StoreRoomUIData {
    int roomIndex = 0;
    std::string roomName;
    bool isLocked = false;
};

class VN_StoreSystem_Room : public engine::Component {
  public:
    static constexpr const char* kLockedElementId = "RoomLockedUI";
    static constexpr const char* kLockedTextPrefix = "UNLOCK AT DAY ";

    engine::Ref<::Core::VN_CameraSystem_CameraController> cameraController;
    std::string targetBarUIElement = "storeButtonRoom";
    int openAtDay = 1;

    int RoomIndex() const { return _roomIndex; }
    void set_RoomIndex(int value) { _roomIndex = value; }
    bool IsLocked() const { return _isLocked; }
    void set_IsLocked(bool value) { _isLocked = value; }

    // Camera blend of twice the delay (none on opening); the bar or the locked notice after
    // `uiDelay` game seconds, if this room's object is active; the rooms bar told at once.
    void Activate(float uiDelay);
    // Hides the room's bar element.
    void Deactivate();
    // The text of the locked notice: "UNLOCK AT DAY " and the opening day.
    std::string LockedText() const;

  private:
    void ShowRoomUi();

    int _roomIndex = 0;
    bool _isLocked = false;
};

}  // namespace BaseProject::StoreSystem
