#pragma once
// Where the player's haptics on/off choice is kept between runs. On for a new player.

namespace feedback {

bool ReadHapticsOn();
void WriteHapticsOn(bool on);

}  // namespace feedback
