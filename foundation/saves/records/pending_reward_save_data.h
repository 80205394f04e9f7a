#pragma once
// The coins of a won level's reward that are not banked yet: written with the win's progression
// step, so a game killed on the win screen pays them at its next start; 0 once banked.

#include "foundation/saves/records/save_data.h"

namespace Core {

class VN_Coinsystem_PendingRewardSaveData : public SaveRecord<VN_Coinsystem_PendingRewardSaveData> {
  public:
    static constexpr std::string_view kFullTypeName = "Core.VN_Coinsystem_PendingRewardSaveData";
    std::int32_t coinAmount = 0;

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v) {
        v.Field("coinAmount", self.coinAmount);
    }
    bool operator==(const VN_Coinsystem_PendingRewardSaveData&) const = default;
};

}  // namespace Core
