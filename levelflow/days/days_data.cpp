/*
 * Reads the days table and reports an empty list or a day without levels through the reader,
 * because the days manager takes the last entry and divides by it.
 */
#include "levelflow/days/days_data.h"

#include <string>

namespace BaseProject::DaySystem {

void ReadAsset(const engine::AssetReader& reader, VN_DaySystem_DaysData& out) {
    out.NumberOfLevelsInDay = reader.ReadList<int>("NumberOfLevelsInDay");
    if (out.NumberOfLevelsInDay.empty()) {
        reader.Fail("NumberOfLevelsInDay", "the days table needs at least one day");
    }
    for (std::size_t i = 0; i < out.NumberOfLevelsInDay.size(); ++i) {
        if (out.NumberOfLevelsInDay[i] < 1) {
            reader.Fail("NumberOfLevelsInDay", "day " + std::to_string(i + 1) + " has " +
                                                   std::to_string(out.NumberOfLevelsInDay[i]) +
                                                   " levels; every day has at least 1");
        }
    }
}

}  // namespace BaseProject::DaySystem
