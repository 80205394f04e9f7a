#pragma once
// Told the line just bought on, after its level is saved: the world items and the store
// buttons refresh from it.

#include "platform/callback_list.h"
#include "store/store_upgrade_type.h"

namespace BaseProject::StoreSystem {

class StoreEvents {
  public:
    inline static engine::CallbackList<const VN_StoreSystem_StoreUpgradeType*> Upgraded;
};

}  // namespace BaseProject::StoreSystem
