// What the player owns before a level (the soaps that stand on the counter) and the days a
// number of wins completes, both read from the tables alone.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "levelflow/days/days_completed.h"
#include "levelflow/unlocks/unlocked_items.h"
#include "platform/resources.h"

namespace {

namespace unlocks = BaseProject::UnlockScreenSystem;

// An item earned over levels is owned from the level from + howManyLevels, a granted one from the
// level after its own, and the two tables are merged by that moment.
TEST(UnlockedItems, AreThoseWhoseWinCameBeforeTheLevelInTheOrderTheyCame) {
    unlocks::VN_UnlockScreenSystem_UnlockItemsDataHolder earned;
    for (auto [name, from, levels] : {std::tuple{"A", 0, 3}, {"B", 3, 4}}) {
        unlocks::VN_UnlockScreenSystem_UnlockScreenWithLoadingData item;
        item.unlockScreenData.unlockSprite = name;
        item.from = from;
        item.howManyLevels = levels;
        earned.unlockItemsData.push_back(item);
    }
    unlocks::VN_UnlockScreenSystem_UnlocksWithoutLoadingData granted;
    // Listed with the later level first, so the expected order cannot come from table order.
    for (auto [name, level] : {std::pair{"G", 4}, {"H", 2}}) {
        granted.unlocksData.push_back({level, {name, "text"}});
    }
    using Names = std::vector<std::string>;
    struct Case {
        int level;
        Names owned;
    };
    // A (0 + 3) and H (level 2) both arrive for level 3, and the earned item goes first. G follows
    // at 5 and B at 3 + 4 = 7. At level 2 nothing is owned, as H's level is not yet won.
    for (const Case& c : {Case{0, {}}, Case{2, {}}, Case{3, {"A", "H"}}, Case{5, {"A", "H", "G"}},
                          Case{7, {"A", "H", "G", "B"}}, Case{100, {"A", "H", "G", "B"}}}) {
        EXPECT_EQ(unlocks::UnlockedItemsBefore(earned, granted, c.level), c.owned) << c.level;
    }
}

TEST(DaysCompleted, CountsWholeDaysWithTheLastLengthRepeating) {
    struct Case {
        int won, days;
    };
    // Lengths 3 and 5 end the days at 3, 8, 13 and 18 wins, so 7 wins still count as one day.
    for (Case c : {Case{0, 0}, {2, 0}, {3, 1}, {7, 1}, {8, 2}, {13, 3}, {18, 4}}) {
        EXPECT_EQ(BaseProject::DaySystem::DaysCompleted({3, 5}, c.won), c.days) << c.won;
    }
    // Without any lengths there is no last one to repeat, so no day is ever completed.
    EXPECT_EQ(BaseProject::DaySystem::DaysCompleted({}, 10), 0);
}

}  // namespace
