/*
 * Resolves a manager's full type name to a prefab by scanning the key and value list in order, and
 * reads that list from its asset.
 */
#include "foundation/default_singleton_templates_data.h"

#include "platform/engine.h"
#include "platform/log.h"

namespace Core {

engine::PrefabPtr DefaultSingletonTemplatesData::GetTemplateForType(
    std::string_view fullTypeName) const {
    for (const auto& pair : singletonTemplateDictionary.list) {
        if (!pair.key.IsType(fullTypeName)) {
            continue;
        }
        engine::PrefabPtr prefab = engine::Engine::Current().prefabs().Find(pair.value);
        if (!prefab) {
            engine::log::Error("SINGLETONS: [" + std::string(fullTypeName) + "] template '" +
                               pair.value + "' is not a registered prefab");
        }
        // The first matching key decides, even when its prefab is not registered: a later pair
        // with the same key is not tried. That case is logged, while a type without a pair gives
        // nullptr silently.
        return prefab;
    }
    return nullptr;
}

void ReadAsset(const engine::AssetReader& reader,
               DefaultSingletonTemplatesData::SingletonTypeDropDownValue& out) {
    out.typeAsString = reader.String("typeAsString");
}

void ReadAsset(const engine::AssetReader& reader, DefaultSingletonTemplatesData& out) {
    ReadAsset(reader.Object("singletonTemplateDictionary"), out.singletonTemplateDictionary);
}

}  // namespace Core
