#pragma once
// An environment scene: the room around the table in its own surfaces, and its light, which
// is in force once the scene makes itself the active one on its first frame.

#include "content/scenes/sets/scene_looks.h"
#include "platform/scene.h"

namespace content::sets {

void BuildEnvironmentScene(engine::Scene& scene, const EnvironmentLook& look);

}  // namespace content::sets
