#pragma once
// Registers the scenes a player reaches with the engine's scene manager; the desktop's
// development scenes are content/development/development_scenes.h.

#include "platform/scene.h"

namespace content {

void RegisterScenes(engine::SceneManager& scenes);

// The scene the game opens first: the loader, which loads the rest.
inline constexpr const char* kFirstScene = "Loader";

}  // namespace content
