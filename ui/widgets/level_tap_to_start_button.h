#pragma once
// The button that starts a level tells Pressed, which the start state listens to. The button
// itself builds on this header.

#include "platform/callback_list.h"

namespace BaseProject::UI {

class VN_UIComponenets_LevelTapToStartButton {
  public:
    inline static engine::CallbackList<> Pressed;
};

}  // namespace BaseProject::UI
