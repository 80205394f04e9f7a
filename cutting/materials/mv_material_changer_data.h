#pragma once
// The soap's looks by bar level: each level's skin and inside materials, and the per-slot
// copies made of them, so the bars of the four slots never share a material (each bar scrolls
// its own skin's texture). Reached as MorvaneDataSo::MaterialChangerData().
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/object.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/resources.h"

namespace Game::Morvane::MaterialChanger {

class SoapMaterials {
  public:
    std::shared_ptr<engine::Material> skinMaterial;    // the outside of the soap
    std::shared_ptr<engine::Material> insideMaterial;  // the cut faces
};

class MVMaterialChangerData {
  public:
    bool reverseMaterialsAtGoodSlices = false;  // authored; the running game ignores it
    std::int32_t level = 1;
    SoapMaterials soapMaterials;
};

class MaterialClonesData {
  public:
    MaterialClonesData() = default;
    // `count` pairs of fresh copies of the entry's two materials.
    MaterialClonesData(const MVMaterialChangerData& source, int count);

    std::int32_t level = 1;
    std::vector<SoapMaterials> materialClones;  // one per slot
};

class MVMaterialChangerDataSO {
  public:
    static constexpr int kSlotCount = 4;

    std::vector<MVMaterialChangerData> materialChangerDataList;  // authored, one per level
    std::vector<MaterialClonesData> materialClonesData;          // made by CloneMaterials

    // Replaces the copies with four new pairs per authored level.
    void CloneMaterials();
    // Gives the renderers the copies of `level` for the slot: two-material renderers the pair
    // (skin, inside), the others the inside material in their first slot. A slot index
    // outside the copies throws std::out_of_range.
    void ChangeMaterial(const std::vector<engine::Ref<engine::Renderer>>& renderers,
                        std::int32_t level, int slotIndex) const;
};

// {"skinMaterial": <material>, "insideMaterial": <material>}, where a material is
// {"name": "...", "shader": "Lit", "color": {"r", "g", "b", "a"}, "texture": "<name>"}; all but
// the name may be left out. Textures come from the engine's TextureLibrary.
void ReadAsset(const engine::AssetReader& reader, SoapMaterials& out);
// {"reverseMaterialsAtGoodSlices": false, "level": 1, "soapMaterials": {...}}
void ReadAsset(const engine::AssetReader& reader, MVMaterialChangerData& out);
// {"materialChangerDataList": [...]}; the copies are made at run time.
void ReadAsset(const engine::AssetReader& reader, MVMaterialChangerDataSO& out);

}  // namespace Game::Morvane::MaterialChanger
