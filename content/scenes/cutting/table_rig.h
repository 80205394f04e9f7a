#pragma once
// The table of the cutting scene: the counter and the room around it, the four slots with
// their soap controllers and pass triggers, and the add-and-merge manager that owns them.
#include "content/scenes/cutting/cutting_layout.h"

namespace engine {
class Scene;
}

namespace Game::Morvane::AddManager {
class MVSoapAddAndMergeManager;
}

namespace content::cutting_scene {

void BuildRoom(engine::Scene& scene);
Game::Morvane::AddManager::MVSoapAddAndMergeManager* BuildSlots(engine::Scene& scene,
                                                                const Layers& layers);

}  // namespace content::cutting_scene
