#pragma once
// The headless backend: no window, no sound; fixed 1/60 s frames. Tests, simulation and
// `--headless` run the real game on it.

#include "platform/engine.h"

namespace engine::headless {

EngineServices MakeServices();

// Runs `frames` frames (or until Quit), then tells the game it is quitting.
void Run(Engine& engine, int frames);

}  // namespace engine::headless
