#pragma once
// Which items each store line sells: the relation holder (the data asset
// "Store/StoreUpgradeRelationHolder") pairs every line with its holder of items. Queries hand
// out fresh copies, so a caller may change what it gets without touching the authored data.

#include <memory>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "store/store_upgrade_data_holder.h"
#include "store/store_upgrade_type.h"

namespace BaseProject::StoreSystem {

class VN_StoreSystem_StoreUpgradeRelation {
  public:
    std::shared_ptr<const VN_StoreSystem_StoreUpgradeType> storeUpgradeType;
    std::shared_ptr<const VN_StoreSystem_StoreUpgradeDataHolder>
        storeUpgradeDataHolderWithUpgradeItemData;

    // The line data seen with item kind T; nullptr when it holds another kind.
    template <class T>
    const VN_StoreSystem_StoreUpgradeDataHolderWithUpgradeItemData<T>* GetWithUpgradeItemData()
        const {
        return dynamic_cast<const VN_StoreSystem_StoreUpgradeDataHolderWithUpgradeItemData<T>*>(
            storeUpgradeDataHolderWithUpgradeItemData.get());
    }
};

class VN_StoreSystem_StoreUpgradeRelationHolder {
  public:
    static constexpr const char* kResourceName = "Store/StoreUpgradeRelationHolder";

    std::vector<VN_StoreSystem_StoreUpgradeRelation> storeUpgradeRelations;

    // A copy of the first relation's line data for that line, seen with item kind T; nullptr
    // when no relation names the line or its data is of another kind.
    template <class T>
    std::unique_ptr<VN_StoreSystem_StoreUpgradeDataHolderWithUpgradeItemData<T>>
    GetStoreUpgradeDataHolder(const VN_StoreSystem_StoreUpgradeType* storeUpgradeType) const {
        const VN_StoreSystem_StoreUpgradeRelation* relation = Find(storeUpgradeType);
        if (!relation || !relation->GetWithUpgradeItemData<T>()) {
            return nullptr;
        }
        std::unique_ptr<VN_StoreSystem_StoreUpgradeDataHolder> copy =
            relation->storeUpgradeDataHolderWithUpgradeItemData->Clone();
        return std::unique_ptr<VN_StoreSystem_StoreUpgradeDataHolderWithUpgradeItemData<T>>(
            static_cast<VN_StoreSystem_StoreUpgradeDataHolderWithUpgradeItemData<T>*>(
                copy.release()));
    }

    // The first relation naming the line, or nullptr.
    const VN_StoreSystem_StoreUpgradeRelation* Find(
        const VN_StoreSystem_StoreUpgradeType* storeUpgradeType) const;
    // The line of that name, or nullptr.
    const VN_StoreSystem_StoreUpgradeType* FindUpgradeType(const std::string& id) const;
};

// {"storeUpgradeRelations": [{"storeUpgradeType": "Room1_Couch", "kind": "couch",
//   "fullIcon": "...", "upgradeItemsData": [{"icon": "...", "coin": 150,
//   "upgradeTemplate": "...", "tableTemplate": "..."}]}]}; kinds "couch", "decor" and
// "wallsAndFloor". A line named twice, a negative price or an unknown kind is refused.
void ReadAsset(const engine::AssetReader& reader, VN_StoreSystem_StoreUpgradeRelationHolder& out);

}  // namespace BaseProject::StoreSystem
