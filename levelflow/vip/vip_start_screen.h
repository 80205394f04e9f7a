#pragma once
// The VIP start screen's two static callback lists, through which the VIP start state and the
// screen talk: the state chooses the page, the screen reports the level accepted (its rewarded
// advertisement paid out). The screen itself builds on this header.

#include "levelflow/vip/vip_level_data.h"
#include "platform/callback_list.h"

namespace BaseProject::VipLevels {

class VN_VipLevels_VipStartScreen {
  public:
    inline static engine::CallbackList<VipLevelType> SetWinScreenType;
    inline static engine::CallbackList<> VipLevelAccepted;
};

}  // namespace BaseProject::VipLevels
