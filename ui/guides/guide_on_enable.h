#pragma once
// Asks the guide for a gesture each time its object is enabled: a screen that opens shows the
// player what to do (the start screen's tapping hand) until the player does it.

#include "foundation/events/guide_types.h"
#include "platform/component.h"
#include "platform/math.h"

namespace Core::Guides {

class GuideOnEnable : public engine::Component {
  public:
    TypeOfGuide typeOfGuide = TypeOfGuide::HandTap;
    // Where a dotted gesture plays (world position); hand gestures play where the hand is.
    engine::Vec2 position{0, 0};
    float size = 1;
    bool setDotsEnabled = true;

    void OnEnable() override;
};

}  // namespace Core::Guides
