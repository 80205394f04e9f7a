#pragma once
// The row of rooms in the store and the one on screen. When the store opens it works out the
// player's day for the game's own progression, unlocks the rooms whose day has come (saved
// once, never revoked) and opens on the highest room just unlocked. A room change blocks
// further changes for a second while the camera glides.

#include <string_view>
#include <vector>

#include "foundation/saves/records/store_save_data.h"
#include "foundation/singleton.h"
#include "platform/object.h"
#include "store/room.h"

namespace BaseProject::StoreSystem {

// Which rooms are unlocked, in their save record.
class VN_StoreSystem_StoreUnlockDataController
    : public ::Core::VN_Patterns_SingletonMono<VN_StoreSystem_StoreUnlockDataController> {
  public:
    static constexpr std::string_view kFullTypeName =
        "BaseProject.StoreSystem.VN_StoreSystem_StoreUnlockDataController";

    static RoomUnlockData GetRoomUnlockData();
    static bool IsRoomUnlocked(const RoomUnlockData& data, int roomId);
    // Reads the record, sets the room's entry and saves it.
    static void SetRoomUnlocked(int roomId, bool isUnlocked);
};

class VN_StoreSystem_StoreRoomManager
    : public ::Core::VN_Patterns_SingletonMono<VN_StoreSystem_StoreRoomManager> {
  public:
    static constexpr std::string_view kFullTypeName =
        "BaseProject.StoreSystem.VN_StoreSystem_StoreRoomManager";
    // Seconds after a change during which further changes are dropped.
    static constexpr float kChangeGuardSeconds = 1;
    static constexpr float kChangeUiDelay = 0.5f;

    std::vector<engine::Ref<VN_StoreSystem_Room>> rooms;
    int currentIndex = 1;

    bool IsChanging() const { return _isChanging; }
    VN_StoreSystem_Room* CurrentRoom() const { return _currentRoom.get(); }

    // Nothing for an empty list.
    void ChangeToRoom(int index);
    void ChangeToRoom(VN_StoreSystem_Room* room);
    // Wraps both ways: -1 is the last room. nullptr for an empty list.
    VN_StoreSystem_Room* GetRoomAt(int index) const;
    // Saves every room whose day has come as unlocked; the last one so unlocked becomes the
    // room to open on.
    void UnlockRoomsNecessary(int currentDay);
    // Each room's lock from the record.
    void SetRoomUnlocks();
    // The player's day at the game core's progression, computed afresh.
    static int CurrentDay();

    // Numbers the rooms.
    void SetUpInstance() override;
    // Opening the store: unlocks by day, sets the locks and shows the room to open on.
    void Start() override;

  private:
    void NumberRooms();
    int IndexOf(const VN_StoreSystem_Room* room) const;

    bool _isChanging = false;
    engine::Ref<VN_StoreSystem_Room> _currentRoom;
};

}  // namespace BaseProject::StoreSystem
