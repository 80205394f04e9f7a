/*
 * Hands the bar's gathered renderers to the material data, which picks the copies by level and
 * slot. GatherRenderers must have filled the list, or authoring must have, for a change to reach
 * anything.
 */
#include "cutting/materials/material_changer.h"

#include "cutting/materials/mv_material_changer_data.h"
#include "economy/morvane_data.h"
#include "platform/game_object.h"

namespace Game::Morvane::Soap {

void MaterialChanger::ChangeMaterial(std::int32_t level, int slotIndex) {
    auto* data =
        materialChangerDataSO ? materialChangerDataSO : &MorvaneDataSo::MaterialChangerData();
    data->ChangeMaterial(allRenderers, level, slotIndex);
}

void MaterialChanger::GatherRenderers() {
    // Emptied first so that gathering again does not list a renderer twice.
    allRenderers.clear();
    for (engine::Renderer* renderer :
         gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        allRenderers.emplace_back(renderer);
    }
    goodSlicesRenderers.clear();
    if (goodSliceTransform) {
        for (engine::Renderer* renderer :
             goodSliceTransform->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
            goodSlicesRenderers.emplace_back(renderer);
        }
    }
}

}  // namespace Game::Morvane::Soap
