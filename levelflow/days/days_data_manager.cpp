/*
 * Turns a level index into a day, a position and a day length by walking the current funnel's
 * table, then keeps the answer. The getters go through GetDaysData, so the first call after a
 * reset decides which level they describe and later indexes are ignored; Init does the reset.
 * GetStartLevelIndexOfDay reads the table directly and leaves the cache alone.
 */
#include "levelflow/days/days_data_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "levelflow/days/days_data.h"
#include "sdk/abtest/level_funnel_manager.h"

namespace BaseProject::DaySystem {

namespace {

const std::vector<int>& LevelsInDay() {
    // Never empty, no entry below 1: the table is refused when read otherwise.
    return ABTest::VN_ABTest_LevelFunnelManager::GetCurrentLevelFunnel()
        .daysData->NumberOfLevelsInDay;
}

int ToInt(std::int64_t value) {
    return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

// Walks the table day by day; past its end every day has the last entry's length, so the
// remaining days are counted at once rather than one by one.
VN_DaySystem_DaysDataManager::DayData Place(int levelIndex, const std::vector<int>& days) {
    // The level's number from 1, widened before the addition so that the largest int cannot
    // overflow.
    const std::int64_t target = static_cast<std::int64_t>(std::max(levelIndex, 0)) + 1;
    std::int64_t sum = 0;
    std::int64_t day = 0;
    for (int n : days) {
        ++day;
        sum += n;
        if (sum >= target) {
            // With days 3, 4, 5 and index 4, target 5 is reached at sum 7, so it is level 5 - 7 +
            // 4 = 2 of day 2.
            return {ToInt(day), ToInt(target - sum + n), n};
        }
    }
    const int n = days.back();
    // Rounds up to whole days. With days 3, 4, 5 and index 13, target 14 lies 2 past the sum 12,
    // so 6 / 5 = 1 more day brings the sum to 17: level 2 of day 4.
    const std::int64_t moreDays = (target - sum + n - 1) / n;
    day += moreDays;
    sum += moreDays * n;
    return {ToInt(day), ToInt(target - sum + n), n};
}

}  // namespace

VN_DaySystem_DaysDataManager::DayData VN_DaySystem_DaysDataManager::GetDaysData(int levelIndex) {
    if (!isSet) {
        DayData placed = Place(levelIndex, LevelsInDay());
        dayIndex = placed.dayIndex;
        indexInsideTheDay = placed.indexInsideTheDay;
        NumberOfLevelInDay = placed.numberOfLevelInDay;
        isSet = true;
    }
    return {dayIndex, indexInsideTheDay, NumberOfLevelInDay};
}

bool VN_DaySystem_DaysDataManager::IsEndOfTheDay(int levelIndex) {
    DayData data = GetDaysData(levelIndex);
    return data.indexInsideTheDay == data.numberOfLevelInDay;
}

void VN_DaySystem_DaysDataManager::Init(int currentLevel) {
    isSet = false;
    GetDaysData(currentLevel);
}

int VN_DaySystem_DaysDataManager::GetDay(int levelIndex) {
    return GetDaysData(levelIndex).dayIndex;
}

int VN_DaySystem_DaysDataManager::SetDayDataNumber(int levelIndex) {
    return GetDaysData(levelIndex).dayIndex;
}

int VN_DaySystem_DaysDataManager::GetTheIndexInsideTheDay(int levelIndex) {
    return GetDaysData(levelIndex).indexInsideTheDay;
}

int VN_DaySystem_DaysDataManager::GetTheNumberOfLevelInDay(int levelIndex) {
    return GetDaysData(levelIndex).numberOfLevelInDay;
}

int VN_DaySystem_DaysDataManager::GetStartLevelIndexOfDay(int dayNumber) const {
    const std::vector<int>& days = LevelsInDay();
    if (dayNumber <= 0 || dayNumber >= static_cast<int>(days.size())) {
        return 0;
    }
    int start = 0;
    // Adds the lengths of the days before this one: with days 3, 4, 5, day 2 starts at index 3.
    for (int d = 0; d < dayNumber - 1; ++d) {
        start += days[static_cast<std::size_t>(d)];
    }
    return start;
}

}  // namespace BaseProject::DaySystem
