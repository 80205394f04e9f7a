#pragma once
// The loader scene: opened first, loaded for the whole run. It holds every long-lived manager,
// in the order they must wake (the event bus first, the save controller and the game manager
// before anything reads a record), and the fader on a canvas above everything.

#include "platform/scene.h"

namespace content {

inline constexpr const char* kLoaderScene = "Loader";
// Above every screen of every scene.
inline constexpr int kFaderSortingOrder = 1000;

void BuildLoaderScene(engine::Scene& scene);

}  // namespace content
