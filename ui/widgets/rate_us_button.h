#pragma once
// The rate-us prompt's button: one tap asks the analytics manager to rate, then the button goes.

#include "ui/ui_button.h"

namespace Core::UISystem {

class VN_UI_RateUsButton : public VN_UIComponents_UIButton {
  public:
    void OnClick() override;
};

}  // namespace Core::UISystem
