/*
 * Declares a save record of one integer, which keeps its zero default until a visitor fills it
 * through Fields.
 */
#pragma once
// The player's banked coins.

#include "foundation/saves/records/save_data.h"

namespace Core {

class VN_Coinsystem_CoinSaveData : public SaveRecord<VN_Coinsystem_CoinSaveData> {
  public:
    // Also begins the record's file name, so changing it orphans files already saved.
    static constexpr std::string_view kFullTypeName = "Core.VN_Coinsystem_CoinSaveData";
    std::int32_t coinAmount = 0;

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v) {
        v.Field("coinAmount", self.coinAmount);
    }
    bool operator==(const VN_Coinsystem_CoinSaveData&) const = default;
};

}  // namespace Core
