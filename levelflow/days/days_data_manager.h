#pragma once
// Places a level in its day: the day number, the level's position in that day and the day's
// length, from the current funnel's days table. Computed once and then answered from the
// cache until the next level start resets it, so the end screens describe the level just won
// even though the progression has moved on.

#include <string_view>

#include "foundation/singleton.h"

namespace BaseProject::DaySystem {

class VN_DaySystem_DaysDataManager
    : public ::Core::VN_Patterns_SingletonMono<VN_DaySystem_DaysDataManager> {
  public:
    static constexpr std::string_view kFullTypeName =
        "BaseProject.DaySystem.VN_DaySystem_DaysDataManager";

    struct DayData {
        int dayIndex = 0;           // from 1
        int indexInsideTheDay = 0;  // from 1
        int numberOfLevelInDay = 0;
    };

    bool isSet = false;
    int dayIndex = 0;
    int indexInsideTheDay = 0;
    int NumberOfLevelInDay = 0;

    // The cached values when set, whatever the index; else computes them for `levelIndex`
    // (from 0; a negative index counts as 0) and caches them.
    DayData GetDaysData(int levelIndex);
    bool IsEndOfTheDay(int levelIndex);
    // Clears the cache and computes it for `currentLevel`: done at every level start.
    void Init(int currentLevel);
    int GetDay(int levelIndex);
    int SetDayDataNumber(int levelIndex);
    int GetTheIndexInsideTheDay(int levelIndex);
    int GetTheNumberOfLevelInDay(int levelIndex);
    // The level index at which day `dayNumber` starts; 0 when dayNumber is 0 or less, or not
    // less than the table's length.
    int GetStartLevelIndexOfDay(int dayNumber) const;
};

}  // namespace BaseProject::DaySystem
