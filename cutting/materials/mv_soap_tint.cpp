/*
 * Multiplies the colours of the per-slot soap materials by two tints in Start(), so the copies
 * must exist by then and later copies stay untinted.
 */
#include "cutting/materials/mv_soap_tint.h"

#include "economy/morvane_data.h"

namespace Game::Morvane::MaterialChanger {

namespace {

// Channels multiply, so 0.8 under a tint of 0.5 becomes 0.4, and a white tint changes nothing.
void Tint(engine::Material* material, engine::Color tint) {
    if (material) {
        engine::Color c = material->color();
        material->set_color({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
    }
}

}  // namespace

void MVSoapTint::Start() {
    for (MaterialClonesData& level : MorvaneDataSo::MaterialChangerData().materialClonesData) {
        for (SoapMaterials& clone : level.materialClones) {
            Tint(clone.skinMaterial.get(), skinTint);
            Tint(clone.insideMaterial.get(), insideTint);
        }
    }
}

}  // namespace Game::Morvane::MaterialChanger
