#pragma once
// What a balancing run saw over time, for the pacing plot: the money, the coins earned so far,
// the level and the day, sampled every simulated second, every purchase made, and, from the
// run's summary, the items bought in the store and the levels played.

#include <cstdint>
#include <vector>

#include "app/simulation/simulation.h"

namespace app {

struct PacingSample {
    float time = 0;  // simulated seconds since the start
    std::int32_t money = 0;
    std::int64_t earned = 0;  // coins the pieces paid since the start
    int level = 0;            // regular levels won (the main progression)
    // The day of the regular level being played (a VIP level is played within the day of the
    // level it comes before); 0 when not known.
    int day = 0;
};

struct PacingTrace {
    std::vector<PacingSample> samples;
    std::vector<Purchase> purchases;  // only those that bought
    std::vector<StoreBuy> storeBuys;
    std::vector<LevelPlayed> levels;

    // Takes a sample of the running game at `time`.
    void Sample(float time, std::int64_t earned);
    void Hear(const Purchase& purchase);
};

}  // namespace app
