#pragma once
// Measurements on rendered samples, for the synthesiser's tests.

#include <algorithm>
#include <cmath>
#include <vector>

namespace synth_test {

// Frequency in Hz over [from, to) seconds, from the times of the rising zero crossings
// (placed between samples by linear interpolation).
inline double MeasuredFrequency(const std::vector<float>& s, int rate, double from, double to) {
    auto begin = static_cast<std::size_t>(from * rate);
    auto end = std::min(s.size(), static_cast<std::size_t>(to * rate));
    double first = -1, last = -1;
    int crossings = 0;
    for (std::size_t i = begin + 1; i < end; ++i) {
        if (s[i - 1] < 0 && s[i] >= 0) {
            double t = (static_cast<double>(i) - s[i] / (s[i] - s[i - 1])) / rate;
            if (first < 0) {
                first = t;
            }
            last = t;
            ++crossings;
        }
    }
    return crossings > 1 ? (crossings - 1) / (last - first) : 0;
}

// Zero crossings per second, in either direction: how busy a noise is.
inline double CrossingRate(const std::vector<float>& s, int rate) {
    int count = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        count += (s[i - 1] < 0) != (s[i] < 0);
    }
    return count * static_cast<double>(rate) / static_cast<double>(s.size());
}

inline float Peak(const std::vector<float>& s, std::size_t from = 0, std::size_t to = ~0u) {
    float peak = 0;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i) {
        peak = std::max(peak, std::abs(s[i]));
    }
    return peak;
}

// How far the first sample is from where the last two point, when the clip plays again
// right after itself; and the largest such bend anywhere inside the clip. A seamless loop's
// seam bends no more than its body does.
inline float SeamBend(const std::vector<float>& s) {
    std::size_t n = s.size();
    return n < 2 ? 0 : std::abs(s[0] - (2 * s[n - 1] - s[n - 2]));
}
inline float LargestBend(const std::vector<float>& s) {
    float largest = 0;
    for (std::size_t i = 2; i < s.size(); ++i) {
        largest = std::max(largest, std::abs(s[i] - (2 * s[i - 1] - s[i - 2])));
    }
    return largest;
}

}  // namespace synth_test
