/*
 * Turns a VIP type into the fixed text used for it outside the game's own logic, so changing a
 * string changes those names.
 */
#include "levelflow/vip/vip_level_type_name.h"

namespace BaseProject::VipLevels {

std::string VipLevelTypeName(VipLevelType type) {
    switch (type) {
        case VipLevelType::Frost:
            return "Frost";
        case VipLevelType::Jester:
            return "Jester";
        case VipLevelType::Diva:
            return "Diva";
        case VipLevelType::None:
            return "None";
        case VipLevelType::Sequin:
            return "Sequin";
        case VipLevelType::FashionWeek:
            return "FashionWeek";
    }
    // Reached only by a value outside the enumerators: 7 gives "7".
    return std::to_string(static_cast<int>(type));
}

}  // namespace BaseProject::VipLevels
