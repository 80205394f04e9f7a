#pragma once
// What a balancing run saw over time, for the pacing plot: the money, the coins earned so far,
// the level and the day, sampled every simulated second, and every purchase made.

#include <cstdint>
#include <vector>

#include "app/simulation/simulation.h"

namespace app {

struct PacingSample {
    float time = 0;  // simulated seconds since the start
    std::int32_t money = 0;
    std::int64_t earned = 0;  // coins the pieces paid since the start
    int level = 0;            // regular levels won (the main progression)
    int day = 0;              // the day of the level being played; 0 when not known
};

struct PacingTrace {
    std::vector<PacingSample> samples;
    std::vector<Purchase> purchases;  // only those that bought

    // Takes a sample of the running game at `time`.
    void Sample(float time, std::int64_t earned);
    void Hear(const Purchase& purchase);
};

}  // namespace app
