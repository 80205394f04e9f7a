#pragma once
// What the widgets read of the level being played: the day, whether it is a VIP level, and the
// regular mission counter that every advertisement request carries as its level number.

namespace Core::UISystem {

// The day manager's day number (the first day is 1).
int CurrentDayNumber();
bool IsVipLevelPlaying();
int RegularMissionCounter();

}  // namespace Core::UISystem
