#pragma once
// What the widgets read of the level being played: the regular mission counter that every
// advertisement request carries as its level number.

namespace Core::UISystem {

int RegularMissionCounter();

}  // namespace Core::UISystem
