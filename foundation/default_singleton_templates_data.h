#pragma once
// Which template (prefab) to instantiate for which manager type when a manager is first asked
// for and no scene holds one. Loaded from the resource "DefaultSingletonTemplatesData":
//   {"singletonTemplateDictionary": {"list": [
//       {"key": {"typeAsString": "Core.VN_Audio_Manager"}, "value": "<registered prefab name>"}]}}

#include <string>
#include <string_view>

#include "foundation/key_value_pair_list.h"
#include "platform/prefab.h"

namespace Core {

class DefaultSingletonTemplatesData {
  public:
    struct SingletonTypeDropDownValue {
        // Full type name: namespace, a point, the class name ("Core.VN_Audio_Manager").
        std::string typeAsString;
        bool IsType(std::string_view fullTypeName) const { return typeAsString == fullTypeName; }
        friend bool operator==(const SingletonTypeDropDownValue&,
                               const SingletonTypeDropDownValue&) = default;
    };

    // Values name prefabs of the engine's prefab registry.
    BaseProject::Core::Core::VN_Core_KeyValuePairList<SingletonTypeDropDownValue, std::string>
        singletonTemplateDictionary;

    // The template of the first pair whose key names the type; nullptr when none matches or
    // the named prefab is not registered (logged).
    engine::PrefabPtr GetTemplateForType(std::string_view fullTypeName) const;
};

void ReadAsset(const engine::AssetReader& reader,
               DefaultSingletonTemplatesData::SingletonTypeDropDownValue& out);
void ReadAsset(const engine::AssetReader& reader, DefaultSingletonTemplatesData& out);

}  // namespace Core
