#pragma once
// The development overlay of a level, on its own canvas over every screen: the frame time and
// the buttons that win or lose the level, add coins and wipe the saves (Development only).

#include "platform/scene.h"

namespace content {

void BuildDevelopmentOverlay(engine::Scene& scene);

}  // namespace content
