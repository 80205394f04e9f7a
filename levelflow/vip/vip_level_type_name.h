#pragma once
// The names of the VIP types, as analytics and the ad locations spell them.

#include <string>

#include "levelflow/vip/vip_level_data.h"

namespace BaseProject::VipLevels {

std::string VipLevelTypeName(VipLevelType type);

}  // namespace BaseProject::VipLevels
