#pragma once
// The table of the cutting scene: the counter and the room around it, the four slots with
// their soap controllers and pass triggers, and the add-and-merge manager that owns them.
#include <optional>

#include "content/geometry/material_styles.h"
#include "content/scenes/cutting/cutting_layout.h"

namespace engine {
class Scene;
}

namespace Game::Morvane::AddManager {
class MVSoapAddAndMergeManager;
}

namespace content::cutting_scene {

// The room's surfaces as an environment paints them; an empty style keeps the scenery's own.
struct RoomLook {
    std::optional<geometry::MaterialStyle> counter, backWall, floor;
};

void BuildRoom(engine::Scene& scene, const RoomLook& look = {});
Game::Morvane::AddManager::MVSoapAddAndMergeManager* BuildSlots(engine::Scene& scene,
                                                                const Layers& layers);

}  // namespace content::cutting_scene
