/*
 * Loads the authored list of store lines and looks lines up in it. ReadAsset walks the relations,
 * ReadHolder picks the item type from each line's kind, and ReadLine builds the holder, leaving
 * the fields that differ by kind to a function passed in. Both lookups scan the list from the
 * front and return pointers into it or into objects it shares, so a caller must not hold them
 * across a change to the list.
 */
#include "store/store_upgrade_relation.h"

#include <set>

namespace BaseProject::StoreSystem {

namespace {

// Reads what items of every kind have in common. CurrentLevel and TotalUpgrade are not set here.
// The fallback price of 100 repeats the default in VN_StoreSystem_UpgradeItemMetadata, so change
// the two together. A price of 0 passes the check; -1 does not.
void ReadMetadata(const engine::AssetReader& item, VN_StoreSystem_UpgradeItemMetadata& out) {
    out.icon = item.String("icon");
    out.coin = item.IntOr("coin", 100);
    if (out.coin < 0) {
        item.Fail("coin", "must not be negative");
    }
}

// THolder decides the type of the items, so fill must take that same type. The holder leaves as a
// pointer to its const base, and GetWithUpgradeItemData later recovers the kind with a
// dynamic_cast.
template <class THolder, class Fill>
std::shared_ptr<const VN_StoreSystem_StoreUpgradeDataHolder> ReadLine(
    const engine::AssetReader& line, Fill fill) {
    auto holder = std::make_shared<THolder>();
    holder->fullIcon = line.String("fullIcon");
    for (const engine::AssetReader& item : line.Array("upgradeItemsData")) {
        auto& added = holder->upgradeItemsData.emplace_back();
        ReadMetadata(item, added.metadata);
        fill(item, added);
    }
    return holder;
}

std::shared_ptr<const VN_StoreSystem_StoreUpgradeDataHolder> ReadHolder(
    const engine::AssetReader& line) {
    const std::string kind = line.String("kind");
    if (kind == "couch") {
        return ReadLine<VN_StoreSystem_CouchStoreUpgradeDataHolderWithUpgradeItemData>(
            line, [](const engine::AssetReader& item, VN_StoreSystem_CouchUpgradeItemData& out) {
                out.upgradeTemplate = item.String("upgradeTemplate");
                out.tableTemplate = item.String("tableTemplate");
            });
    }
    if (kind == "decor") {
        return ReadLine<DecorUpgradeDataHolderWithUpgradeItemData>(
            line, [](const engine::AssetReader& item, VN_StoreSystem_DecorUpgradeItemData& out) {
                out.upgradeTemplate = item.String("upgradeTemplate");
            });
    }
    if (kind == "wallsAndFloor") {
        return ReadLine<VN_StoreSystem_WallsAndFloorUpgradeDataHolderWithUpgradeItemData>(
            line,
            [](const engine::AssetReader& item, VN_StoreSystem_WallsAndFloorUpgradeItemData& out) {
                out.upgradeTemplate = item.String("upgradeTemplate");
            });
    }
    // No return follows, so the function depends on Fail not coming back.
    line.Fail("kind", "must be couch, decor or wallsAndFloor, not \"" + kind + "\"");
}

}  // namespace

const VN_StoreSystem_StoreUpgradeRelation* VN_StoreSystem_StoreUpgradeRelationHolder::Find(
    const VN_StoreSystem_StoreUpgradeType* storeUpgradeType) const {
    for (const VN_StoreSystem_StoreUpgradeRelation& relation : storeUpgradeRelations) {
        // Compares addresses, not names: a second type object built with the same name finds
        // nothing. The null test keeps a null query from matching a relation whose own type is
        // unset.
        if (relation.storeUpgradeType.get() == storeUpgradeType && storeUpgradeType) {
            return &relation;
        }
    }
    return nullptr;
}

const VN_StoreSystem_StoreUpgradeType* VN_StoreSystem_StoreUpgradeRelationHolder::FindUpgradeType(
    const std::string& id) const {
    for (const VN_StoreSystem_StoreUpgradeRelation& relation : storeUpgradeRelations) {
        if (relation.storeUpgradeType && relation.storeUpgradeType->ID() == id) {
            return relation.storeUpgradeType.get();
        }
    }
    return nullptr;
}

void ReadAsset(const engine::AssetReader& reader, VN_StoreSystem_StoreUpgradeRelationHolder& out) {
    std::set<std::string> seen;
    for (const engine::AssetReader& line : reader.Array("storeUpgradeRelations")) {
        std::string id = line.String("storeUpgradeType");
        // The insert reports false when the name is already there, so in the lines A, B, A the
        // third is refused. The set lives for one call and knows nothing of relations already in
        // out.
        if (!seen.insert(id).second) {
            line.Fail("storeUpgradeType", "names the line \"" + id + "\" a second time");
        }
        VN_StoreSystem_StoreUpgradeRelation relation;
        // Each load makes new type objects, so a pointer from an earlier load does not match here;
        // FindUpgradeType gives the current one for a name.
        relation.storeUpgradeType = std::make_shared<const VN_StoreSystem_StoreUpgradeType>(id);
        relation.storeUpgradeDataHolderWithUpgradeItemData = ReadHolder(line);
        out.storeUpgradeRelations.push_back(std::move(relation));
    }
}

}  // namespace BaseProject::StoreSystem
