/*
 * Keeps the saved record of unlocked rooms and controls which room is active. Start runs a fixed
 * chain: number the rooms, work out the day, save new unlocks, copy the locks to the rooms, then
 * activate one. Later moves go through ChangeToRoom, which hides the old room's bar element and
 * activates the new room. The room's position in the list is also its key in the save record, so
 * reordering rooms changes which unlock belongs to which.
 */
#include "store/store_room_manager.h"

#include "foundation/events/ui_events.h"
#include "foundation/progression/progression_manager.h"
#include "foundation/saves/user_data_controller.h"
#include "foundation/scene_management/loader_data_preparer.h"
#include "levelflow/days/days_data_manager.h"
#include "platform/debug.h"

namespace BaseProject::StoreSystem {

RoomUnlockData VN_StoreSystem_StoreUnlockDataController::GetRoomUnlockData() {
    return ::Core::VN_DataControl_UserDataController::ReadData<RoomUnlockData>("");
}

bool VN_StoreSystem_StoreUnlockDataController::IsRoomUnlocked(const RoomUnlockData& data,
                                                              int roomId) {
    const bool* unlocked = data.isRoomsUnlocked.Find(roomId);
    // A room without an entry is locked.
    return unlocked && *unlocked;
}

void VN_StoreSystem_StoreUnlockDataController::SetRoomUnlocked(int roomId, bool isUnlocked) {
    // The whole record is read before one entry changes, so saving it back keeps the other rooms'
    // entries.
    RoomUnlockData data = GetRoomUnlockData();
    data.isRoomsUnlocked[roomId] = isUnlocked;
    ::Core::VN_DataControl_UserDataController::SaveData(data, "");
}

void VN_StoreSystem_StoreRoomManager::SetUpInstance() {
    NumberRooms();
}

void VN_StoreSystem_StoreRoomManager::NumberRooms() {
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        // Empty slots still use up a number: a list of room, empty, room gives indices 0 and 2,
        // matching the keys UnlockRoomsNecessary saves under.
        if (VN_StoreSystem_Room* room = rooms[i].get()) {
            room->set_RoomIndex(static_cast<int>(i));
        }
    }
}

int VN_StoreSystem_StoreRoomManager::CurrentDay() {
    // The store is a core of its own: the day is the game core's, not the store's.
    const std::string gameCore =
        ::Core::VN_SceneManagement_LoaderDataPreparer::Instance()->GetCurrentCore().Name();
    int progression =
        ::Core::VN_ProgressionSystem_ProgressionManager::GetProgressionForCore(gameCore, 0);
    auto* days = DaySystem::VN_DaySystem_DaysDataManager::Instance();
    // Clearing the flag makes Init work from this progression. The shared days manager is changed
    // by this call and keeps the result.
    days->isSet = false;
    days->Init(progression);
    return days->dayIndex;
}

void VN_StoreSystem_StoreRoomManager::Start() {
    // Builders hand the rooms over after the manager woke.
    NumberRooms();
    if (rooms.empty()) {
        Debug::LogWarning("STORE: [" + gameObject()->name() + "] the store has no rooms");
        return;
    }
    // The unlocks must be saved before SetRoomUnlocks reads the record, and this call may also
    // move currentIndex, which picks the room below.
    UnlockRoomsNecessary(CurrentDay());
    SetRoomUnlocks();
    _currentRoom = engine::Ref<VN_StoreSystem_Room>(GetRoomAt(currentIndex));
    // Writes the wrapped position back: with a single room the default index 1 wraps to 0, and 0
    // is stored.
    currentIndex = IndexOf(_currentRoom.get());
    if (VN_StoreSystem_Room* room = _currentRoom.get()) {
        room->Activate(0);
    }
}

void VN_StoreSystem_StoreRoomManager::UnlockRoomsNecessary(int currentDay) {
    // One snapshot serves the whole loop because each index is visited once and SetRoomUnlocked
    // reads the record afresh before saving.
    RoomUnlockData data = VN_StoreSystem_StoreUnlockDataController::GetRoomUnlockData();
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const VN_StoreSystem_Room* room = rooms[i].get();
        const int index = static_cast<int>(i);
        if (!room || VN_StoreSystem_StoreUnlockDataController::IsRoomUnlocked(data, index)) {
            continue;
        }
        if (currentDay >= room->openAtDay) {
            VN_StoreSystem_StoreUnlockDataController::SetRoomUnlocked(index, true);
            // With rooms opening on days 1, 3 and 5, day 4 and an empty record, rooms 0 and 1 are
            // unlocked and the index ends at 1. If nothing new unlocks, it keeps its earlier
            // value.
            currentIndex = index;
        }
    }
}

void VN_StoreSystem_StoreRoomManager::SetRoomUnlocks() {
    RoomUnlockData data = VN_StoreSystem_StoreUnlockDataController::GetRoomUnlockData();
    for (engine::Ref<VN_StoreSystem_Room>& room : rooms) {
        if (VN_StoreSystem_Room* shown = room.get()) {
            shown->set_IsLocked(!VN_StoreSystem_StoreUnlockDataController::IsRoomUnlocked(
                data, shown->RoomIndex()));
        }
    }
}

VN_StoreSystem_Room* VN_StoreSystem_StoreRoomManager::GetRoomAt(int index) const {
    const int count = static_cast<int>(rooms.size());
    if (count == 0) {
        return nullptr;
    }
    // The remainder keeps the sign of the index: with 4 rooms, 5 gives 1, while -1 stays -1 and
    // needs the count added to become 3.
    int wrapped = index % count;
    if (wrapped < 0) {
        wrapped += count;
    }
    return rooms[static_cast<std::size_t>(wrapped)].get();
}

int VN_StoreSystem_StoreRoomManager::IndexOf(const VN_StoreSystem_Room* room) const {
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (rooms[i].get() == room) {
            return static_cast<int>(i);
        }
    }
    // A room outside the list leaves the index as it was.
    return currentIndex;
}

void VN_StoreSystem_StoreRoomManager::ChangeToRoom(int index) {
    if (rooms.empty()) {
        return;
    }
    ChangeToRoom(GetRoomAt(index));
}

void VN_StoreSystem_StoreRoomManager::ChangeToRoom(VN_StoreSystem_Room* room) {
    // Requests made during a change are dropped, not queued. The room already on screen is not
    // filtered out: it is hidden and activated again.
    if (_isChanging || !room) {
        return;
    }
    _isChanging = true;
    if (VN_StoreSystem_Room* shown = _currentRoom.get()) {
        ::Core::Events::UIEvents::VN_Events_HideUIItemEvent::Send(shown->targetBarUIElement);
    }
    _currentRoom = engine::Ref<VN_StoreSystem_Room>(room);
    currentIndex = IndexOf(room);
    room->Activate(kChangeUiDelay);
    StartRoutine(engine::Steps({
        [] { return engine::Wait::Seconds(kChangeGuardSeconds); },
        [this] {
            _isChanging = false;
            return engine::Wait::Done();
        },
    }));
}

}  // namespace BaseProject::StoreSystem
