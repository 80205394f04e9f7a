/*
 * Chooses round axis steps for a range and shortens the numbers written beside them.
 */
#include "app/plot/chart_axis.h"

#include <cmath>
#include <cstdio>

namespace app {

std::vector<double> NiceTicks(double low, double high, int count) {
    if (!(high > low)) {
        high = low + 1;
    }
    double raw = (high - low) / std::max(count, 1);
    double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power;
    // Takes the smallest round step not below the raw one: 0 to 47 in 5 parts gives 9.4, so the
    // step is 10 and the ticks run 0 to 50.
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * power;
        if (step >= raw) {
            break;
        }
    }
    std::vector<double> ticks;
    double first = std::floor(low / step) * step;
    // Just under one step of slack reaches past `high`, without an extra tick when `high` lies on
    // a step.
    for (double tick = first; tick < high + step * 0.999; tick += step) {
        ticks.push_back(std::abs(tick) < step * 1e-9 ? 0 : tick);
    }
    if (ticks.size() < 2) {
        ticks.push_back(first + step);
    }
    return ticks;
}

std::string ShortNumber(double value) {
    struct Unit {
        double size;
        const char* suffix;
    };
    char text[32];
    for (Unit unit : {Unit{1e9, "B"}, Unit{1e6, "M"}, Unit{1e3, "k"}}) {
        if (std::abs(value) >= unit.size) {
            double scaled = value / unit.size;
            // From ten units up the decimal is dropped: 35400 becomes 35k, while 1200 stays 1.2k.
            bool whole = std::abs(scaled - std::round(scaled)) < 0.05 || std::abs(scaled) >= 10;
            std::snprintf(text, sizeof text, whole ? "%.0f%s" : "%.1f%s", scaled, unit.suffix);
            return text;
        }
    }
    bool whole = std::abs(value - std::round(value)) < 1e-6;
    std::snprintf(text, sizeof text, whole ? "%.0f" : "%.1f", value);
    return text;
}

}  // namespace app
