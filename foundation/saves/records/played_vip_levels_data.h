/*
 * Keeps a list of level numbers in the order they were first added, with AddPlayedLevel consulting
 * HasLevelPlayed so that repeats change nothing.
 */
#pragma once
// The main progression indexes at which a VIP level was played.

#include <algorithm>
#include <vector>

#include "foundation/saves/records/save_data.h"

namespace BaseProject::VipLevels {

class VN_VipLevels_PlayedVipLevelsData
    : public ::Core::SaveRecord<VN_VipLevels_PlayedVipLevelsData> {
  public:
    static constexpr std::string_view kFullTypeName =
        "BaseProject.VipLevels.VN_VipLevels_PlayedVipLevelsData";
    // Public, so uniqueness holds only for numbers that go through AddPlayedLevel.
    std::vector<std::int32_t> playedVipLevels;

    bool HasLevelPlayed(std::int32_t level) const {
        return std::find(playedVipLevels.begin(), playedVipLevels.end(), level) !=
               playedVipLevels.end();
    }
    // Appends unless already present.
    void AddPlayedLevel(std::int32_t level) {
        // With 3 and 7 stored, adding 7 changes nothing and adding 5 gives 3, 7, 5: the list is
        // not sorted.
        if (!HasLevelPlayed(level)) {
            playedVipLevels.push_back(level);
        }
    }

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v) {
        v.Field("playedVipLevels", self.playedVipLevels);
    }
    bool operator==(const VN_VipLevels_PlayedVipLevelsData&) const = default;
};

}  // namespace BaseProject::VipLevels
