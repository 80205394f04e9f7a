/*
 * Reads a skin and inside material for each level, copies the pair once per slot, and puts a
 * chosen pair on a bar's renderers. Reading fills only the source list; CloneMaterials must follow
 * before ChangeMaterial can find a level. Renderers with the same level and slot share one pair of
 * copies, while other slots have their own.
 */
#include "cutting/materials/mv_material_changer_data.h"

#include "cutting/authored_values.h"
#include "cutting/materials/texture_library.h"
#include "platform/debug.h"
#include "platform/engine.h"

namespace Game::Morvane::MaterialChanger {

namespace {

// A missing source gives an empty copy, which ChangeMaterial later reports instead of applying.
std::shared_ptr<engine::Material> CopyOrNone(const std::shared_ptr<engine::Material>& source) {
    return source ? engine::Material::CopyOf(*source) : nullptr;
}

}  // namespace

MaterialClonesData::MaterialClonesData(const MVMaterialChangerData& source, int count)
    : level(source.level) {
    materialClones.reserve(static_cast<std::size_t>(count));
    // One pair is added per slot, even when its materials are empty, so the position in the list
    // is the slot index.
    for (int i = 0; i < count; ++i) {
        materialClones.push_back({CopyOrNone(source.soapMaterials.skinMaterial),
                                  CopyOrNone(source.soapMaterials.insideMaterial)});
    }
}

void MVMaterialChangerDataSO::CloneMaterials() {
    std::vector<MaterialClonesData> clones;
    clones.reserve(materialChangerDataList.size());
    for (const MVMaterialChangerData& entry : materialChangerDataList) {
        clones.emplace_back(entry, kSlotCount);
    }
    // Swapped in only when complete, so the former copies stay in place while the new ones are
    // built.
    materialClonesData = std::move(clones);
}

void MVMaterialChangerDataSO::ChangeMaterial(
    const std::vector<engine::Ref<engine::Renderer>>& renderers, std::int32_t level,
    int slotIndex) const {
    const MaterialClonesData* found = nullptr;
    for (const MaterialClonesData& clones : materialClonesData) {
        // The first match wins when two entries carry the same level.
        if (clones.level == level) {
            found = &clones;
            break;
        }
    }
    if (!found) {
        Debug::LogError("MaterialClonesData not found");
        return;
    }
    // A slot index outside the list, negative ones included, throws std::out_of_range.
    const SoapMaterials& pair = found->materialClones.at(static_cast<std::size_t>(slotIndex));
    // Tested before the loop, so a missing half of the pair leaves every renderer as it was.
    if (!pair.skinMaterial || !pair.insideMaterial) {
        Debug::LogError("MaterialClone not found");
        return;
    }
    for (const auto& ref : renderers) {
        engine::Renderer* renderer = ref.get();
        if (!renderer) {
            continue;
        }
        // Exactly two materials means skin in the first place and inside in the second; any other
        // count takes the inside material through the single setter.
        if (renderer->sharedMaterials().size() == 2) {
            renderer->set_sharedMaterial(0, pair.skinMaterial);
            renderer->set_sharedMaterial(1, pair.insideMaterial);
        } else {
            renderer->set_sharedMaterial(pair.insideMaterial);
        }
    }
}

namespace {

std::shared_ptr<engine::Material> ReadMaterial(const engine::AssetReader& reader) {
    auto material =
        std::make_shared<engine::Material>(reader.String("name"), reader.StringOr("shader", "Lit"));
    if (reader.Has("color")) {
        material->set_color(cutting::ReadColor(reader, "color"));
    }
    if (reader.Has("texture")) {
        auto& textures = engine::Engine::Current().Subsystem<cutting::TextureLibrary>();
        // When the library returns no texture, the material is still made, just without one being
        // set.
        if (auto texture = textures.Get(reader.String("texture"))) {
            material->set_mainTexture(std::move(texture));
        }
    }
    return material;
}

}  // namespace

void ReadAsset(const engine::AssetReader& reader, SoapMaterials& out) {
    out.skinMaterial = ReadMaterial(reader.Object("skinMaterial"));
    out.insideMaterial = ReadMaterial(reader.Object("insideMaterial"));
}

void ReadAsset(const engine::AssetReader& reader, MVMaterialChangerData& out) {
    out.reverseMaterialsAtGoodSlices =
        reader.BoolOr("reverseMaterialsAtGoodSlices", out.reverseMaterialsAtGoodSlices);
    out.level = reader.Int("level");
    ReadAsset(reader.Object("soapMaterials"), out.soapMaterials);
}

void ReadAsset(const engine::AssetReader& reader, MVMaterialChangerDataSO& out) {
    out.materialChangerDataList = reader.ReadList<MVMaterialChangerData>("materialChangerDataList");
    // The old copies came from the former list, so they are dropped until CloneMaterials runs
    // again.
    out.materialClonesData.clear();
}

}  // namespace Game::Morvane::MaterialChanger
