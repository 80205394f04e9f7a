#pragma once
// A line's authored items in buying order, and the icon shown once all are bought. The base
// holder has no items; the typed holder answers past its end with the "full" metadata.

#include <memory>
#include <string>
#include <vector>

#include "store/upgrade_item_data.h"

namespace BaseProject::StoreSystem {

class VN_StoreSystem_StoreUpgradeDataHolder {
  public:
    virtual ~VN_StoreSystem_StoreUpgradeDataHolder() = default;
    // nullptr in the base, which holds no items.
    virtual std::unique_ptr<VN_StoreSystem_UpgradeItemMetadata> GetMetadaAtIndex(int index) const;
    // A copy of the same kind, so callers may change what they are given.
    virtual std::unique_ptr<VN_StoreSystem_StoreUpgradeDataHolder> Clone() const;
};

template <class T>
class VN_StoreSystem_StoreUpgradeDataHolderWithUpgradeItemData
    : public VN_StoreSystem_StoreUpgradeDataHolder {
  public:
    std::vector<T> upgradeItemsData;
    std::string fullIcon;

    // The authored metadata for an index on the line (level and total left unfilled); at or
    // past the end the full metadata: the full icon, the price no money reaches, and level
    // and total both the line's length.
    std::unique_ptr<VN_StoreSystem_UpgradeItemMetadata> GetMetadaAtIndex(int index) const override {
        const int count = static_cast<int>(upgradeItemsData.size());
        if (index >= 0 && index < count) {
            return std::make_unique<VN_StoreSystem_UpgradeItemMetadata>(
                upgradeItemsData[static_cast<std::size_t>(index)].metadata);
        }
        auto full = std::make_unique<VN_StoreSystem_UpgradeItemMetadata>();
        full->icon = fullIcon;
        full->coin = VN_StoreSystem_UpgradeItemMetadata::kFullPrice;
        full->CurrentLevel = count;
        full->TotalUpgrade = count;
        return full;
    }
    std::unique_ptr<VN_StoreSystem_StoreUpgradeDataHolder> Clone() const override {
        return std::make_unique<VN_StoreSystem_StoreUpgradeDataHolderWithUpgradeItemData>(*this);
    }
};

class VN_StoreSystem_CouchStoreUpgradeDataHolderWithUpgradeItemData
    : public VN_StoreSystem_StoreUpgradeDataHolderWithUpgradeItemData<
          VN_StoreSystem_CouchUpgradeItemData> {
  public:
    std::unique_ptr<VN_StoreSystem_StoreUpgradeDataHolder> Clone() const override {
        return std::make_unique<VN_StoreSystem_CouchStoreUpgradeDataHolderWithUpgradeItemData>(
            *this);
    }
};

class DecorUpgradeDataHolderWithUpgradeItemData
    : public VN_StoreSystem_StoreUpgradeDataHolderWithUpgradeItemData<
          VN_StoreSystem_DecorUpgradeItemData> {
  public:
    std::unique_ptr<VN_StoreSystem_StoreUpgradeDataHolder> Clone() const override {
        return std::make_unique<DecorUpgradeDataHolderWithUpgradeItemData>(*this);
    }
};

class VN_StoreSystem_WallsAndFloorUpgradeDataHolderWithUpgradeItemData
    : public VN_StoreSystem_StoreUpgradeDataHolderWithUpgradeItemData<
          VN_StoreSystem_WallsAndFloorUpgradeItemData> {
  public:
    std::unique_ptr<VN_StoreSystem_StoreUpgradeDataHolder> Clone() const override {
        return std::make_unique<VN_StoreSystem_WallsAndFloorUpgradeDataHolderWithUpgradeItemData>(
            *this);
    }
};

// The holder kind of each item kind, for queries typed by the item.
template <class T>
struct HolderOf;
template <>
struct HolderOf<VN_StoreSystem_CouchUpgradeItemData> {
    using type = VN_StoreSystem_CouchStoreUpgradeDataHolderWithUpgradeItemData;
};
template <>
struct HolderOf<VN_StoreSystem_DecorUpgradeItemData> {
    using type = DecorUpgradeDataHolderWithUpgradeItemData;
};
template <>
struct HolderOf<VN_StoreSystem_WallsAndFloorUpgradeItemData> {
    using type = VN_StoreSystem_WallsAndFloorUpgradeDataHolderWithUpgradeItemData;
};

}  // namespace BaseProject::StoreSystem
