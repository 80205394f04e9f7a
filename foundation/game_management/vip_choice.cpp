#include "foundation/game_management/vip_choice.h"

namespace Core::GameVipChoice {

// SEAM(vip-schedule): the VIP level provider and the progression helper arrive with the level
// data; until then no VIP level is ever due.
bool BeginVipLevelIfDue() {
    return false;
}

}  // namespace Core::GameVipChoice
