#pragma once
// The cutting scene: the table with its four slots, the knife, the cameras, the pool of
// slices and the managers the cutting game needs.
#include "platform/scene.h"

namespace engine {
class Engine;
}

namespace content {

inline constexpr const char* kCuttingScene = "Cutting";

// What the scene needs before it is built: its templates, the textures its data assets
// name and the layers that do not collide. Idempotent; the scene's builder runs it too.
void PrepareCuttingContent(engine::Engine& engine);
void BuildCuttingScene(engine::Scene& scene);

}  // namespace content
