#pragma once
// Times a benchmark's frames one by one and reports their mean, median, 99th percentile and
// maximum as counters (in microseconds), so hitches show beside the average.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace bench {

class FrameTimes {
  public:
    explicit FrameTimes(std::size_t frames) { _micros.reserve(frames); }

    // Runs `frame` once and keeps how long it took.
    template <class F>
    void Time(F&& frame) {
        auto start = std::chrono::steady_clock::now();
        frame();
        auto took = std::chrono::steady_clock::now() - start;
        _micros.push_back(std::chrono::duration<double, std::micro>(took).count());
    }

    void Report(benchmark::State& state) {
        if (_micros.empty()) {
            return;
        }
        std::vector<double> sorted = _micros;
        std::sort(sorted.begin(), sorted.end());
        double sum = 0;
        for (double t : sorted) {
            sum += t;
        }
        auto at = [&](double share) {
            return sorted[std::min(sorted.size() - 1,
                                   static_cast<std::size_t>(share * (sorted.size() - 1)))];
        };
        state.counters["mean us"] = sum / static_cast<double>(sorted.size());
        state.counters["median us"] = at(0.5);
        state.counters["p99 us"] = at(0.99);
        state.counters["max us"] = sorted.back();
    }

    const std::vector<double>& micros() const { return _micros; }

  private:
    std::vector<double> _micros;
};

}  // namespace bench
