#pragma once
// Axis helpers for our charts: round tick steps and short labels.

#include <string>
#include <vector>

namespace app {

// Ticks from 0 (or `low`) to at least `high`, on a step of 1, 2 or 5 times a power of ten,
// about `count` of them. Always at least two.
std::vector<double> NiceTicks(double low, double high, int count);

// 950, 1.2k, 35k, 4.1M: short enough for an axis.
std::string ShortNumber(double value);

}  // namespace app
