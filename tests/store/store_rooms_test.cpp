// The store's rooms: unlocking by the game's day, wrapping and guarded room changes, the swipe
// threshold and the locked notice.

#include <gtest/gtest.h>

#include "foundation/progression/progression_manager.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/vcam/virtual_camera.h"
#include "store/room_locked_ui.h"
#include "store/store_input_handler.h"
#include "store/store_room_manager.h"
#include "store/store_rooms_bar.h"
#include "support/game_fixture.h"

namespace store_test {
namespace {

using namespace BaseProject::StoreSystem;
constexpr float kFrame = 1.0f / 60.0f;

class StoreRoomsTest : public test_support::GameFixture {
  protected:
    // Rooms opening at days 1, 3 and 5, each with its camera; the notice and the bar listening.
    void BuildStore() {
        engine::GameObject* notice = game->CreateObject("RoomLockedUI");
        lockedText = notice->AddComponent<engine::Text>();
        notice->AddComponent<RoomLockedUI>()->text = lockedText;
        engine::GameObject* barObject = game->CreateObject("RoomsBar");
        bar = barObject->AddComponent<StoreRoomsBar>();
        // One dot per room in the same order, so roomsDots[i] stands for rooms[i]. Its "Full"
        // child is the part that marks the current room.
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* dot = game->CreateObject("Dot", barObject->transform());
            auto* rooms = dot->AddComponent<RoomsDot>();
            rooms->full =
                engine::Ref<engine::GameObject>(game->CreateObject("Full", dot->transform()));
            bar->roomsDots.emplace_back(rooms);
        }
        engine::GameObject* label = game->CreateObject("Name", barObject->transform());
        bar->roomNameLabel = label->AddComponent<engine::Text>();

        // Comes after the notice and the bar, so both exist before the manager's first frame. That
        // frame chooses the opening room, which leaves tests free to set currentIndex between
        // BuildStore() and the first Step().
        engine::GameObject* managerObject = game->CreateObject("Rooms");
        manager = managerObject->AddComponent<VN_StoreSystem_StoreRoomManager>();
        const int days[] = {1, 3, 5};
        for (int i = 0; i < 3; ++i) {
            // Object names count from 1 while Room() and the dots count from 0: Room(1) is
            // "Room2", which opens at day 3.
            engine::GameObject* roomObject = game->CreateObject("Room" + std::to_string(i + 1));
            auto* room = roomObject->AddComponent<VN_StoreSystem_Room>();
            room->openAtDay = days[i];
            room->targetBarUIElement = "storeButtonRoom" + std::to_string(i + 1);
            engine::GameObject* view = game->CreateObject("Camera", roomObject->transform());
            view->SetActive(false);  // its code is set before it registers
            view->AddComponent<engine::VirtualCamera>();
            auto* camera = view->AddComponent<Core::VN_CameraSystem_CameraController>();
            camera->useString = true;
            camera->cameraCodeAsString = "StoreRoom" + std::to_string(i + 1);
            view->SetActive(true);
            room->cameraController = camera;
            manager->rooms.emplace_back(room);
        }
        input = game->CreateObject("Input")->AddComponent<VN_StoreSystem_StoreInputHandler>();
    }
    // Regular levels won on the game's core, which decide the day.
    void PlayedLevels(int levels) {
        // Has to be called before the first Step(), when the manager works out which rooms the day
        // unlocks.
        Core::VN_ProgressionSystem_ProgressionManager::SaveProgressionForCore("Core1", levels);
    }
    VN_StoreSystem_Room* Room(int i) const { return manager->rooms[i].get(); }
    // A frame more than the time asks, so rounding never leaves a wait just short.
    void Wait(float seconds) { game->RunFrames(static_cast<int>(seconds / kFrame) + 2, kFrame); }

    VN_StoreSystem_StoreRoomManager* manager = nullptr;
    VN_StoreSystem_StoreInputHandler* input = nullptr;
    StoreRoomsBar* bar = nullptr;
    engine::Text* lockedText = nullptr;
};

TEST_F(StoreRoomsTest, OnDayThreeTheStoreOpensOnTheRoomJustUnlocked) {
    PlayedLevels(7);  // days of 3, 4 and 5 levels: the eighth level is on day 3
    BuildStore();
    game->Step(kFrame);

    auto unlocked = VN_StoreSystem_StoreUnlockDataController::GetRoomUnlockData();
    EXPECT_TRUE(VN_StoreSystem_StoreUnlockDataController::IsRoomUnlocked(unlocked, 0));
    EXPECT_TRUE(VN_StoreSystem_StoreUnlockDataController::IsRoomUnlocked(unlocked, 1));
    EXPECT_FALSE(VN_StoreSystem_StoreUnlockDataController::IsRoomUnlocked(unlocked, 2));
    // On this new save rooms 0 and 1 are both unlocked in the same step, and the later of the two
    // is shown.
    EXPECT_EQ(manager->CurrentRoom(), Room(1));
    EXPECT_TRUE(bar->roomsDots[1]->full->activeSelf());
    EXPECT_FALSE(bar->roomsDots[0]->full->activeSelf());
    EXPECT_FALSE(bar->roomsDots[2]->full->activeSelf());
    EXPECT_EQ(bar->roomNameLabel->text(), "Room2");
    EXPECT_TRUE(Room(2)->IsLocked());

    manager->ChangeToRoom(2);
    EXPECT_EQ(lockedText->text(), "");  // the notice follows the UI's delay
    Wait(0.5f);
    EXPECT_EQ(lockedText->text(), "UNLOCK AT DAY 5");
}

TEST_F(StoreRoomsTest, UnlocksAreKeptAndOpeningOnTheAuthoredRoomWhenNoneIsNew) {
    PlayedLevels(7);
    BuildStore();
    game->Step(kFrame);
    Restart();
    // With progress back at 0, an unlocked Room(1) can come only from what the first run saved.
    PlayedLevels(0);  // even a reset progression does not lock a room again
    BuildStore();
    // Set before the first step so that it serves as the opening room. It is kept because this run
    // unlocks nothing new; in the day-three test a new unlock took precedence.
    manager->currentIndex = 0;
    game->Step(kFrame);
    EXPECT_FALSE(Room(1)->IsLocked());
    EXPECT_TRUE(Room(2)->IsLocked());
    EXPECT_EQ(manager->CurrentRoom(), Room(0));
}

TEST_F(StoreRoomsTest, ArrowsWrapAroundAndAChangeBlocksTheNextForASecond) {
    BuildStore();
    manager->currentIndex = 0;
    game->Step(kFrame);
    ASSERT_EQ(manager->CurrentRoom(), Room(0));

    input->OnButtonClicked(input->leftArrowButtonId);
    // One step left of 0 wraps to the last of three rooms. No levels were played, so that room is
    // still locked until day 5, yet the arrows can reach it.
    EXPECT_EQ(manager->CurrentRoom(), Room(2));
    input->OnButtonClicked(input->rightArrowButtonId);  // within the second: dropped
    EXPECT_EQ(manager->CurrentRoom(), Room(2));
    Wait(1.0f);
    EXPECT_FALSE(manager->IsChanging());
    // Going from 2 to 0 also shows that the blocked click was not kept for later: had it run
    // during the wait, this one would end on room 1.
    input->OnButtonClicked(input->rightArrowButtonId);
    EXPECT_EQ(manager->CurrentRoom(), Room(0));
    Wait(1.0f);
    // The wait before this makes sure that the unknown id, and not the one-second block, is why
    // nothing changes.
    input->OnButtonClicked("SomethingElse");
    EXPECT_EQ(manager->CurrentRoom(), Room(0));
    // In C++ -1 % 3 is -1, so an index below zero needs more than a plain remainder to come out as
    // 2.
    EXPECT_EQ(manager->GetRoomAt(-1), Room(2));
    EXPECT_EQ(manager->GetRoomAt(3), Room(0));
}

// Needs no running game, as SwipeStep() is static and works from the movement alone.
TEST(StoreSwipe, OnlyMovementsLongerThanATenthAreSwipes) {
    struct Case {
        engine::Vec3 moved;
        int step;
    };
    // The length of the whole movement is compared, and exactly 0.1 is not enough. {0.09, 0.09}
    // passes because its length is about 0.127, though neither part exceeds 0.1. Movement towards
    // positive x gives -1, the previous room; otherwise the step is 1, which includes the purely
    // vertical {0, 0.15}.
    const Case cases[] = {
        {{0.1f, 0, 0}, 0},  {{-0.1f, 0, 0}, 0},      {{0, 0, 0}, 0},     {{0.1001f, 0, 0}, -1},
        {{-0.2f, 0, 0}, 1}, {{0.09f, 0.09f, 0}, -1}, {{0, 0.15f, 0}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VN_StoreSystem_StoreInputHandler::SwipeStep(c.moved), c.step)
            << c.moved.x << ", " << c.moved.y;
    }
}

TEST_F(StoreRoomsTest, AnEmptyRoomListIsLoggedAndIgnored) {
    engine::log::Capture log;
    // Made without BuildStore() so that its room list stays empty. A remainder by a count of zero
    // is undefined, so the list has to be checked before an index is wrapped.
    manager = game->CreateObject("Rooms")->AddComponent<VN_StoreSystem_StoreRoomManager>();
    game->Step(kFrame);
    manager->ChangeToRoom(1);
    EXPECT_EQ(manager->GetRoomAt(1), nullptr);
    // The name in brackets is that of the object holding the manager.
    EXPECT_TRUE(log.Contains("STORE: [Rooms] the store has no rooms"));
}

}  // namespace
}  // namespace store_test
