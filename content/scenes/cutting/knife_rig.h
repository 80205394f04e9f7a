#pragma once
// The knife of the cutting scene: its controller with the loop's three points, the knife that
// the loop moves with its cutting and clearing colliders, and its three looks.
#include "content/scenes/cutting/cutting_layout.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Morvane::Morvane::Knife {
class KnifeController;
}

namespace content::cutting_scene {

Morvane::Morvane::Knife::KnifeController* BuildKnife(engine::Scene& scene, const Layers& layers);

}  // namespace content::cutting_scene
