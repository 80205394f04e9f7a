#pragma once
// The names of the VIP level types as written in ad locations and analytics ("Frost").

#include <string>

#include "levelflow/vip/vip_level_data.h"

namespace BaseProject::VipLevels {

// "Frost", "Jester", ...; the number for a value that is not a type.
std::string VipLevelTypeName(VipLevelType type);

}  // namespace BaseProject::VipLevels
