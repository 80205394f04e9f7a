/*
 * Declares two separate records, one mapping strings to integers and one mapping integers to
 * flags, each saved whole under its own type name. A key that was never added is simply absent
 * from its dictionary.
 */
#pragma once
// The store's purchases: each upgrade line's level, and which rooms are unlocked.

#include <string>

#include "foundation/saves/records/save_data.h"

namespace BaseProject::StoreSystem {

class VN_StoreSystem_UpgradeSaveData : public ::Core::SaveRecord<VN_StoreSystem_UpgradeSaveData> {
  public:
    static constexpr std::string_view kFullTypeName =
        "BaseProject.StoreSystem.VN_StoreSystem_UpgradeSaveData";
    ::Core::OrderedDictionary<std::string, std::int32_t> upgradeLevels;

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v) {
        v.Field("upgradeLevels", self.upgradeLevels);
    }
    bool operator==(const VN_StoreSystem_UpgradeSaveData&) const = default;
};

class RoomUnlockData : public ::Core::SaveRecord<RoomUnlockData> {
  public:
    static constexpr std::string_view kFullTypeName = "BaseProject.StoreSystem.RoomUnlockData";
    // Room id to unlocked.
    ::Core::OrderedDictionary<std::int32_t, bool> isRoomsUnlocked;

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v) {
        // Reading a room through the dictionary's operator[] adds it as false, and that pair is
        // then saved too; Find looks without adding.
        v.Field("isRoomsUnlocked", self.isRoomsUnlocked);
    }
    bool operator==(const RoomUnlockData&) const = default;
};

}  // namespace BaseProject::StoreSystem
