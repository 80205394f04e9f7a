#pragma once
// On each bar: applies its level's material copies for its slot to every renderer of the bar.
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/render/renderer.h"
#include "platform/transform.h"

namespace Game::Morvane::MaterialChanger {
class MVMaterialChangerDataSO;
}

namespace Game::Morvane::Soap {

class MaterialChanger : public engine::Component {
  public:
    // The soap material data; the game data's when not set.
    ::Game::Morvane::MaterialChanger::MVMaterialChangerDataSO* materialChangerDataSO = nullptr;
    engine::Ref<engine::Transform> goodSliceTransform;
    // Every renderer of the bar, switched-off ones included, gathered when the bar is built.
    std::vector<engine::Ref<engine::Renderer>> allRenderers;
    // The renderers under goodSliceTransform; kept for authoring, unused by the game.
    std::vector<engine::Ref<engine::Renderer>> goodSlicesRenderers;
    std::int32_t desiredMaterialIndex = 0;  // unused by the game

    void ChangeMaterial(std::int32_t level, int slotIndex);
    // Fills the two renderer lists from the hierarchy, as the authoring step does.
    void GatherRenderers();
};

}  // namespace Game::Morvane::Soap
