/*
 * Declares two independent records, each with its own type name and therefore its own file: one
 * holds a single integer, the other a dictionary from string to integer. Neither updates the
 * other, so code that advances both must change both.
 */
#pragma once
// Level progression: the main progression index and each core's own progression.

#include <string>

#include "foundation/saves/records/save_data.h"

namespace Core {

class VN_ProgressionSystem_MainProgressionSaveData
    : public SaveRecord<VN_ProgressionSystem_MainProgressionSaveData> {
  public:
    static constexpr std::string_view kFullTypeName =
        "Core.VN_ProgressionSystem_MainProgressionSaveData";
    std::int32_t mainProgression = 0;

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v) {
        v.Field("mainProgression", self.mainProgression);
    }
    bool operator==(const VN_ProgressionSystem_MainProgressionSaveData&) const = default;
};

class VN_ProgressionSystem_CoreProgressionsSaveData
    : public SaveRecord<VN_ProgressionSystem_CoreProgressionsSaveData> {
  public:
    static constexpr std::string_view kFullTypeName =
        "Core.VN_ProgressionSystem_CoreProgressionsSaveData";
    // Core scene name to that core's progression.
    OrderedDictionary<std::string, std::int32_t> coreProgressions;

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v) {
        v.Field("coreProgressions", self.coreProgressions);
    }
    // Order counts: the dictionary compares its pairs as a sequence, so the same pairs added in a
    // different order compare unequal.
    bool operator==(const VN_ProgressionSystem_CoreProgressionsSaveData&) const = default;
};

}  // namespace Core
