#pragma once
// The knife's motion streak: a pale band the width of the blade, fading away from it.

#include "content/geometry/scenery_shapes.h"
#include "platform/game_object.h"
#include "platform/scene.h"

namespace content::cutting_scene {

void BuildKnifeStreak(engine::Scene& scene, engine::GameObject& knife,
                      const geometry::KnifeLookShape& blade);

}  // namespace content::cutting_scene
