#pragma once
// Moves between the store's rooms: a swipe across the input plane (longer than 0.1 on it) or
// the two arrow buttons. A swipe to the right (positive x on the plane) goes to the previous
// room, as a page follows the finger.

#include <string>

#include "input/input_handler_with_plane.h"

namespace BaseProject::StoreSystem {

class VN_StoreSystem_StoreInputHandler : public ::Core::VN_Input_InputHandlerWithPlane {
  public:
    // Plane movements up to this length are taps, not swipes.
    static constexpr float kSwipeLength = 0.1f;

    std::string rightArrowButtonId = "StoreRightArrow";
    std::string leftArrowButtonId = "StoreLeftArrow";

    // -1 (the previous room) for a swipe to the right, +1 (the next) for any other swipe, 0
    // for a movement no longer than kSwipeLength.
    static int SwipeStep(engine::Vec3 totalMovement);

    void ChangeToLeft();
    void ChangeToRight();
    void OnButtonClicked(const std::string& buttonID);
    // After the plane's own work: a swipe when the whole movement is longer than 0.1.
    void OnTapUp() override;

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

    VN_StoreSystem_StoreInputHandler() = default;
};

}  // namespace BaseProject::StoreSystem
