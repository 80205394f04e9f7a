/*
 * Checks how a days table such as {3, 5} turns a level index into a day, a position inside that
 * day and an end-of-day answer. The tests author a one-core funnel, call Init with a level index
 * and then query the singleton. The queries answer for the index last given to Init, whatever
 * argument they receive, so Init has to come first.
 */
#include <gtest/gtest.h>

#include <string>

#include "levelflow/days/days_data_manager.h"
#include "levels/level_data_fixture.h"

namespace {

using BaseProject::DaySystem::VN_DaySystem_DaysDataManager;

class DaysDataTest : public test_support::LevelDataFixture {
  protected:
    VN_DaySystem_DaysDataManager* Days(const std::vector<int>& table) {
        UseFunnel(test_support::FunnelJson({"Core1"}, table));
        return VN_DaySystem_DaysDataManager::Instance();
    }
};

TEST_F(DaysDataTest, PlacesLevelsInDaysAndRepeatsTheLastDay) {
    VN_DaySystem_DaysDataManager* days = Days({3, 5});
    struct Case {
        int levelIndex, day, position, length;
        bool endOfDay;
    };
    // Indices 0 to 2 fill day 1 and 3 to 7 fill day 2. Past the table, days of 5 follow, so 8
    // opens day 3 and 13 opens day 4. A negative index is placed like index 0.
    for (Case c : {Case{0, 1, 1, 3, false}, Case{2, 1, 3, 3, true}, Case{3, 2, 1, 5, false},
                   Case{7, 2, 5, 5, true}, Case{8, 3, 1, 5, false}, Case{13, 4, 1, 5, false},
                   Case{-4, 1, 1, 3, false}}) {
        days->Init(c.levelIndex);
        SCOPED_TRACE("level index " + std::to_string(c.levelIndex));
        EXPECT_EQ(days->GetDay(c.levelIndex), c.day);
        EXPECT_EQ(days->GetTheIndexInsideTheDay(c.levelIndex), c.position);
        EXPECT_EQ(days->GetTheNumberOfLevelInDay(c.levelIndex), c.length);
        EXPECT_EQ(days->IsEndOfTheDay(c.levelIndex), c.endOfDay);
    }
}

TEST_F(DaysDataTest, AnswersFromTheCacheUntilTheNextLevelStart) {
    VN_DaySystem_DaysDataManager* days = Days({3, 5});
    days->Init(2);  // the last level of day 1 was just played
    // The progression has moved on, but the end screens still describe level index 2.
    EXPECT_TRUE(days->IsEndOfTheDay(3));
    EXPECT_EQ(days->SetDayDataNumber(3), 1);
    days->Init(3);
    EXPECT_EQ(days->GetDay(3), 2);
    EXPECT_FALSE(days->IsEndOfTheDay(3));
}

TEST_F(DaysDataTest, EveryLevelOfAOneLevelDayEndsIt) {
    VN_DaySystem_DaysDataManager* days = Days({1});
    for (int level : {0, 1, 2}) {
        days->Init(level);
        EXPECT_EQ(days->GetDay(level), level + 1);
        EXPECT_TRUE(days->IsEndOfTheDay(level));
    }
}

TEST_F(DaysDataTest, AHugeLevelIndexIsPlacedWithoutWalkingEveryDay) {
    VN_DaySystem_DaysDataManager* days = Days({1});
    // With one-level days index n lies in day n + 1, which still fits a 32-bit int here. The
    // queries below pass 0 because the cache answers for them.
    days->Init(2'000'000'000);
    EXPECT_EQ(days->GetDay(0), 2'000'000'001);
    EXPECT_TRUE(days->IsEndOfTheDay(0));
}

TEST_F(DaysDataTest, StartLevelOfADay) {
    VN_DaySystem_DaysDataManager* days = Days({3, 5, 4});
    EXPECT_EQ(days->GetStartLevelIndexOfDay(1), 0);
    EXPECT_EQ(days->GetStartLevelIndexOfDay(2), 3);
    EXPECT_EQ(days->GetStartLevelIndexOfDay(3), 0);  // the table's length
    EXPECT_EQ(days->GetStartLevelIndexOfDay(0), 0);
    EXPECT_EQ(days->GetStartLevelIndexOfDay(-1), 0);
}

}  // namespace
