/*
 * Adds up day lengths until the next day no longer fits into the levels won.
 */
#include "levelflow/days/days_completed.h"

#include <cstddef>

namespace BaseProject::DaySystem {

int DaysCompleted(const std::vector<int>& numberOfLevelsInDay, int levelsWon) {
    if (numberOfLevelsInDay.empty()) {
        return 0;
    }
    int days = 0;
    long long ended = 0;  // levels in the days counted so far
    for (std::size_t d = 0;; ++d) {
        int n =
            numberOfLevelsInDay[d < numberOfLevelsInDay.size() ? d
                                                               : numberOfLevelsInDay.size() - 1];
        // With days of 3 and 4 and 8 levels won, 3 and 7 fit but 11 does not, giving 2. An entry
        // below 1 stops the walk, as a repeating 0 would never end it.
        if (n < 1 || ended + n > levelsWon) {
            return days;
        }
        ended += n;
        ++days;
    }
}

}  // namespace BaseProject::DaySystem
