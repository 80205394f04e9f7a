#pragma once
// The development overlay's two level controls: win or lose the level being played at once.
// They go through the state host like any authored control, so they are refused outside a
// playing state. The only way a level is lost.

#include "platform/component.h"

namespace Morvane::LevelGoal {

class DevelopmentLevelControls : public engine::Component {
  public:
    void Win();
    void Lose();
};

}  // namespace Morvane::LevelGoal
