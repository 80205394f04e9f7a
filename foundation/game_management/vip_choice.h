#pragma once
// The VIP part of choosing a core: clears the VIP-playing flag, and when a VIP level is due
// at the current main progression sets it again and stores the VIP core's progression.

namespace Core::GameVipChoice {

// True when a VIP level is due (its core is then the one to load).
bool BeginVipLevelIfDue();

}  // namespace Core::GameVipChoice
