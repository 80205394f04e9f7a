#pragma once
// Buttons that go on to the next level or play this one again. Both ask for the current
// progression's level: the progression decides which level that is.

#include "platform/component.h"
#include "ui/ui_button.h"

namespace Core::UISystem {

// For authored click listeners.
class VN_UIComponents_LevelButton : public engine::Component {
  public:
    void SendLoadNextLevelEvent();
    void SendRestartLevelEvent();
};

class VN_UIComponents_LoadCurrentProgressionButton : public VN_UIComponents_UIButton {
  public:
    void OnClick() override;
};

}  // namespace Core::UISystem
