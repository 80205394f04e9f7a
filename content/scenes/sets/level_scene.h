#pragma once
// A level scene: the level's soap tint and the decor it puts on the counter.

#include "content/scenes/sets/scene_looks.h"
#include "platform/scene.h"

namespace content::sets {

void BuildLevelScene(engine::Scene& scene, const LevelLook& look);

}  // namespace content::sets
