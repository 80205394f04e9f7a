#pragma once
// The dim cover the unlock and end-of-day screens stand on.

#include "content/ui_kit/ui_kit.h"

namespace content::unlocks {

// A dim cover over the level that takes the taps meant for the game behind.
void Backdrop(kit::UiKit& ui, engine::Transform& parent);

}  // namespace content::unlocks
