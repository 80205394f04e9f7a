/*
 * Turns arrow clicks and finished touches into room changes. OnButtonClicked matches the button's
 * id and OnTapUp judges the whole movement with SwipeStep; both end in ChangeToLeft or
 * ChangeToRight. Those read the current index from the room manager at that moment, so this class
 * keeps no room position of its own.
 */
#include "store/store_input_handler.h"

#include "platform/math.h"
#include "store/store_room_manager.h"
#include "ui/ui_button.h"

namespace BaseProject::StoreSystem {

namespace {
// Gives null when there is no room manager, and the callers then drop the input.
VN_StoreSystem_StoreRoomManager* Rooms() {
    return VN_StoreSystem_StoreRoomManager::IsNull() ? nullptr
                                                     : VN_StoreSystem_StoreRoomManager::Instance();
}
}  // namespace

void VN_StoreSystem_StoreInputHandler::SubscribeEvents() {
    VN_Input_InputHandlerWithPlane::SubscribeEvents();
    ::Core::UISystem::VN_UIComponents_UIButton::ButtonClicked.AddListener(
        this, &VN_StoreSystem_StoreInputHandler::OnButtonClicked);
}

void VN_StoreSystem_StoreInputHandler::UnsubscribeEvents() {
    VN_Input_InputHandlerWithPlane::UnsubscribeEvents();
    ::Core::UISystem::VN_UIComponents_UIButton::ButtonClicked.RemoveListener(
        this, &VN_StoreSystem_StoreInputHandler::OnButtonClicked);
}

void VN_StoreSystem_StoreInputHandler::ChangeToLeft() {
    if (VN_StoreSystem_StoreRoomManager* rooms = Rooms()) {
        // The index is passed on without a range check: from room 0 this asks for -1, and
        // ChangeToRoom decides what that means.
        rooms->ChangeToRoom(rooms->currentIndex - 1);
    }
}

void VN_StoreSystem_StoreInputHandler::ChangeToRight() {
    if (VN_StoreSystem_StoreRoomManager* rooms = Rooms()) {
        rooms->ChangeToRoom(rooms->currentIndex + 1);
    }
}

void VN_StoreSystem_StoreInputHandler::OnButtonClicked(const std::string& buttonID) {
    if (buttonID == leftArrowButtonId) {
        ChangeToLeft();
    } else if (buttonID == rightArrowButtonId) {
        ChangeToRight();
    }
}

int VN_StoreSystem_StoreInputHandler::SwipeStep(engine::Vec3 totalMovement) {
    // The length covers all axes but the direction comes from x alone. A movement of (0.05, 0, 0)
    // gives 0, (0.3, 0, 0) gives -1, and (0, 0.3, 0) gives 1 because its x is not above 0.
    if (totalMovement.Length() <= kSwipeLength) {
        return 0;
    }
    return totalMovement.x > 0 ? -1 : 1;
}

void VN_StoreSystem_StoreInputHandler::OnTapUp() {
    VN_Input_InputHandlerWithPlane::OnTapUp();
    switch (SwipeStep(TouchTotalMovement())) {
        case -1:
            ChangeToLeft();
            break;
        case 1:
            ChangeToRight();
            break;
        default:
            break;
    }
}

}  // namespace BaseProject::StoreSystem
