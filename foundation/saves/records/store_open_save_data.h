#pragma once
// Which of the store-opening tutorials are done, by their position in the tutorial list.

#include "foundation/saves/records/save_data.h"

namespace Morvane::Tavrin::Store::Tutorial {

class StoreOpenSaveData : public ::Core::SaveRecord<StoreOpenSaveData> {
  public:
    static constexpr std::string_view kFullTypeName =
        "Morvane.Tavrin.Store.Tutorial.StoreOpenSaveData";
    ::Core::OrderedDictionary<std::int32_t, bool> isTutorialAtIndexCompleted;

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v) {
        v.Field("isTutorialAtIndexCompleted", self.isTutorialAtIndexCompleted);
    }
    bool operator==(const StoreOpenSaveData&) const = default;
};

}  // namespace Morvane::Tavrin::Store::Tutorial
