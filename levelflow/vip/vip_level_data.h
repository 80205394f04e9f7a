#pragma once
// The VIP schedule: the main progression values at which a VIP level is due, each offered once.
// Read-only; reached through the current level funnel.

#include <vector>

#include "platform/resources.h"

namespace BaseProject::VipLevels {

enum class VipLevelType { Frost = 0, Jester = 1, Diva = 2, None = 3, Sequin = 4, FashionWeek = 5 };

struct VN_VipLevels_VipLevelData {
    // A main progression value at which a VIP level is due.
    int level = 0;
};

class VN_VipLevels_VipLevelDataHolder {
  public:
    std::vector<VN_VipLevels_VipLevelData> vipLevelsData;

    // The first entry for that main progression value, or nullptr.
    const VN_VipLevels_VipLevelData* GetLevelData(int level) const;
    bool HasVipLevel(int level) const { return GetLevelData(level) != nullptr; }
};

// {"vipLevelsData": [{"level": 3}, ...]}; an empty schedule is allowed (no VIP levels).
void ReadAsset(const engine::AssetReader& reader, VN_VipLevels_VipLevelData& out);
void ReadAsset(const engine::AssetReader& reader, VN_VipLevels_VipLevelDataHolder& out);

}  // namespace BaseProject::VipLevels
