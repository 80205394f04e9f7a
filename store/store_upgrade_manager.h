#pragma once
// The store's purchases: the saved level of each line (the index of the last item bought, -1
// for none), the one operation that buys the next item, and the queries with which buttons and
// world items read the item owned and the item to buy next. Also the two calls that switch
// between the game and the store's core. Levels are read from the record on every query, so
// every store component sees a purchase at once.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/singleton.h"
#include "platform/log.h"
#include "store/store_upgrade_relation.h"

namespace BaseProject::StoreSystem {

class VN_StoreSystem_StoreUpgradeManager
    : public ::Core::VN_Patterns_SingletonMono<VN_StoreSystem_StoreUpgradeManager> {
  public:
    static constexpr std::string_view kFullTypeName =
        "BaseProject.StoreSystem.VN_StoreSystem_StoreUpgradeManager";
    // The additional-core id of the store in the main scene table.
    static constexpr const char* kStoreCoreId = "store";

    // Loaded from "Store/StoreUpgradeRelationHolder" at set-up when none is given.
    const VN_StoreSystem_StoreUpgradeRelationHolder* storeUpgradeRelationHolder = nullptr;

    // The relation holder, loaded on first use when set-up has not run yet (a scene builder
    // asking while its objects are still being made); nullptr when the asset is missing.
    const VN_StoreSystem_StoreUpgradeRelationHolder* Relations() const;

    // Saves the line one level higher (0 when nothing was bought) and tells StoreEvents.Upgraded.
    // Neither charges nor checks the price: the buying button does.
    void Upgrade(const VN_StoreSystem_StoreUpgradeType* storeUpgradeType);
    // -1 when nothing is bought; a saved level below -1 (a damaged save) reads as -1.
    int GetUpgradeLevel(const VN_StoreSystem_StoreUpgradeType* storeUpgradeType) const;

    // The item at `index` with its level and the line's length filled in; past the end, the
    // last item with the full metadata. Nothing for a negative index, a line without data of
    // kind T, or a line with no items (logged).
    template <class T>
    std::optional<T> GetUpgradeItem(const VN_StoreSystem_StoreUpgradeType* upgradeType,
                                    int index) const {
        if (index < 0) {
            return std::nullopt;
        }
        auto holder = Holder<T>(upgradeType);
        if (!holder) {
            return std::nullopt;
        }
        const int count = static_cast<int>(holder->upgradeItemsData.size());
        if (count == 0) {
            LogEmptyLine(upgradeType);
            return std::nullopt;
        }
        if (index > count - 1) {
            T last = holder->upgradeItemsData.back();
            last.metadata = FullMetadataOf(*holder);
            return last;
        }
        T item = holder->upgradeItemsData[static_cast<std::size_t>(index)];
        item.metadata.TotalUpgrade = count;
        item.metadata.CurrentLevel = index;
        return item;
    }
    // The item owned now; nothing when nothing is bought.
    template <class T>
    std::optional<T> GetCurrentUpgradeItem(
        const VN_StoreSystem_StoreUpgradeType* upgradeType) const {
        return GetUpgradeItem<T>(upgradeType, GetUpgradeLevel(upgradeType));
    }
    // The metadata of the item to buy next; the full metadata once the line is complete, and
    // for a line with no items or no data of kind T (so such a line reads as complete).
    template <class T>
    VN_StoreSystem_UpgradeItemMetadata GetNextUpgradeMetadata(
        const VN_StoreSystem_StoreUpgradeType* storeUpgradeType) const {
        std::optional<T> next =
            GetUpgradeItem<T>(storeUpgradeType, GetUpgradeLevel(storeUpgradeType) + 1);
        return next ? next->metadata : GetFullMetadata<T>(storeUpgradeType);
    }
    // The full icon with level and total the line's length (price left at its default).
    template <class T>
    VN_StoreSystem_UpgradeItemMetadata GetFullMetadata(
        const VN_StoreSystem_StoreUpgradeType* upgradeType) const {
        auto holder = Holder<T>(upgradeType);
        if (!holder) {
            VN_StoreSystem_UpgradeItemMetadata none;
            none.coin = VN_StoreSystem_UpgradeItemMetadata::kFullPrice;
            return none;
        }
        VN_StoreSystem_UpgradeItemMetadata full = FullMetadataOf(*holder);
        full.coin = VN_StoreSystem_UpgradeItemMetadata{}.coin;
        return full;
    }

    // The price of the next item of any line, whatever its kind; the full price for a
    // complete line and for a line whose data holds no items (logged).
    std::int32_t NextPrice(const VN_StoreSystem_StoreUpgradeRelation& relation) const;
    // Whether the player's money reaches the next item of some line.
    bool CanBuySomething() const;

    // Loads the store's core through the scene loader.
    void SetToStore();
    // Reloads the current level's set.
    void ReturnFromStore();
    // The name of the store's core scene, from the main table; empty when it names none.
    static std::string StoreCoreName();
    // Whether the store's core is the one loaded or being loaded.
    static bool IsStoreOpen();

    void SetUpInstance() override;

  private:
    template <class T>
    std::unique_ptr<VN_StoreSystem_StoreUpgradeDataHolderWithUpgradeItemData<T>> Holder(
        const VN_StoreSystem_StoreUpgradeType* upgradeType) const {
        const VN_StoreSystem_StoreUpgradeRelationHolder* relations = Relations();
        return relations ? relations->GetStoreUpgradeDataHolder<T>(upgradeType) : nullptr;
    }
    template <class T>
    static VN_StoreSystem_UpgradeItemMetadata FullMetadataOf(
        const VN_StoreSystem_StoreUpgradeDataHolderWithUpgradeItemData<T>& holder) {
        return *holder.GetMetadaAtIndex(static_cast<int>(holder.upgradeItemsData.size()));
    }
    static void LogEmptyLine(const VN_StoreSystem_StoreUpgradeType* upgradeType);
};

}  // namespace BaseProject::StoreSystem
