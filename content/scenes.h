#pragma once
// Registers every authored scene with the engine's scene manager.

#include "platform/scene.h"

namespace content {

void RegisterScenes(engine::SceneManager& scenes);

// The scene the game opens first: the loader, which loads the rest.
inline constexpr const char* kFirstScene = "Loader";

}  // namespace content
