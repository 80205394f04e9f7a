#pragma once
// How often one upgrade was bought; saved once per upgrade type, the type's name being the
// extra id ("Speed", "Income", "Quantity", "Merge").

#include "foundation/saves/records/save_data.h"

namespace Game::Morvane::Upgrades {

class UpgradableSaveData : public ::Core::SaveRecord<UpgradableSaveData> {
  public:
    static constexpr std::string_view kFullTypeName = "Game.Morvane.Upgrades.UpgradableSaveData";
    std::int32_t upgradeCount = 0;

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v) {
        v.Field("upgradeCount", self.upgradeCount);
    }
    bool operator==(const UpgradableSaveData&) const = default;
};

}  // namespace Game::Morvane::Upgrades
