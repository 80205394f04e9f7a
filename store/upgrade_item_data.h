#pragma once
// What the store sells on a line: each item's price and icon, and the models that show it
// bought. Templates are named; the engine's prefab registry gives them when a model is made.

#include <cstdint>
#include <limits>
#include <string>

namespace BaseProject::StoreSystem {

class VN_StoreSystem_UpgradeItemMetadata {
  public:
    // The name of the store icon drawn on the button.
    std::string icon;
    std::int32_t coin = 100;
    // Filled when read: the item's index in its line, and the line's length.
    int CurrentLevel = 0;
    int TotalUpgrade = 0;

    // A complete line's price: no money reaches it.
    static constexpr std::int32_t kFullPrice = std::numeric_limits<std::int32_t>::max();
};

class VN_StoreSystem_UpgradeItemData {
  public:
    VN_StoreSystem_UpgradeItemMetadata metadata;
};

class VN_StoreSystem_CouchUpgradeItemData : public VN_StoreSystem_UpgradeItemData {
  public:
    // The couch in the store's room, and the same item beside the cutting table.
    std::string upgradeTemplate;
    std::string tableTemplate;
};

class VN_StoreSystem_DecorUpgradeItemData : public VN_StoreSystem_UpgradeItemData {
  public:
    std::string upgradeTemplate;
};

class VN_StoreSystem_WallsAndFloorUpgradeItemData : public VN_StoreSystem_UpgradeItemData {
  public:
    std::string upgradeTemplate;
};

}  // namespace BaseProject::StoreSystem
