#pragma once
// Grows an object in from a third of its size each time it is shown, with a little overshoot,
// in real time so praise pops the same in a slowed or paused game.

#include "platform/component.h"

namespace content::feedback {

class PopIn : public engine::Component {
  public:
    float seconds = 0.25f;
    float startScale = 0.35f;

    void OnEnable() override;
};

}  // namespace content::feedback
