#pragma once
// Passes a VIP level by: the level counts as played and the regular level that was due loads.

#include "ui/ui_button.h"

namespace BaseProject::VipLevels {

class VN_VipLevels_VipLevelsUISkipButton : public ::Core::UISystem::VN_UIComponents_UIButton {
  public:
    void OnClick() override;
};

}  // namespace BaseProject::VipLevels
