#pragma once
// A level scene: the level's soap tint, the decor it puts on the counter and the soaps the
// player has unlocked so far.

#include "content/scenes/sets/scene_looks.h"
#include "platform/scene.h"

namespace content::sets {

void BuildLevelScene(engine::Scene& scene, const LevelLook& look);

}  // namespace content::sets
