#pragma once
// The names of the screen codes, as the UI manager writes them in its log lines.

#include <string>

#include "foundation/events/screen_code.h"

namespace Core::UISystem {

// "LevelEndFail" and so on; the number for a value that is not a code.
std::string NameOf(ScreenCode code);

}  // namespace Core::UISystem
