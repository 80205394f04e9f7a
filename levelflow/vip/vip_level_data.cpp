/*
 * Looks up and reads the VIP schedule; the look-up is a plain scan, so the list needs no order.
 */
#include "levelflow/vip/vip_level_data.h"

namespace BaseProject::VipLevels {

// The pointer leads into vipLevelsData and is good only while that vector is alive and unchanged.
const VN_VipLevels_VipLevelData* VN_VipLevels_VipLevelDataHolder::GetLevelData(int level) const {
    for (const VN_VipLevels_VipLevelData& data : vipLevelsData) {
        if (data.level == level) {
            return &data;
        }
    }
    return nullptr;
}

void ReadAsset(const engine::AssetReader& reader, VN_VipLevels_VipLevelData& out) {
    out.level = reader.Int("level");
    // 0 is accepted: a VIP level may be due at the very start.
    if (out.level < 0) {
        reader.Fail("level", "a VIP level is due at a main progression of 0 or more");
    }
}

void ReadAsset(const engine::AssetReader& reader, VN_VipLevels_VipLevelDataHolder& out) {
    out.vipLevelsData = reader.ReadList<VN_VipLevels_VipLevelData>("vipLevelsData");
}

}  // namespace BaseProject::VipLevels
