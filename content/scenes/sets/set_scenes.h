#pragma once
// The scenes that cores are made of: the cutting cores, the environments, the UI scenes, the
// levels and the loading screen's scenes, registered by the names the scene tables use.

#include "platform/scene.h"

namespace engine {
class Engine;
}

namespace content::sets {

void RegisterSetScenes(engine::Engine& engine, engine::SceneManager& scenes);

}  // namespace content::sets
