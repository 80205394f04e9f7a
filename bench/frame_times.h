#pragma once
// Times a benchmark's frames one by one and reports their mean, median, 99th percentile and
// maximum as counters (in microseconds), so hitches show beside the average. Each frame is
// timed twice: by the wall clock, and by the CPU time of the calling thread, which a machine
// busy with other work inflates far less (a frame preempted halfway looks slow only on the
// wall clock). Set MORVANE_FRAME_TIMES to a file name to also get every frame's two times, one
// line per frame, for finding which frames are the slow ones.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

class FrameTimes {
  public:
    explicit FrameTimes(std::size_t frames) {
        _wall.reserve(frames);
        _cpu.reserve(frames);
    }

    // Runs `frame` once and keeps how long it took.
    template <class F>
    void Time(F&& frame) {
        double cpuStart = ThreadCpuMicros();
        auto start = std::chrono::steady_clock::now();
        frame();
        auto took = std::chrono::steady_clock::now() - start;
        _cpu.push_back(ThreadCpuMicros() - cpuStart);
        _wall.push_back(std::chrono::duration<double, std::micro>(took).count());
    }

    // Wall-clock figures as "mean us", "median us", "p99 us", "max us"; thread CPU time as the
    // same names after "cpu ".
    void Report(benchmark::State& state) const {
        ReportSeries(state, _wall, "");
        ReportSeries(state, _cpu, "cpu ");
        if (const char* file = std::getenv("MORVANE_FRAME_TIMES")) {
            WriteFrames(file);
        }
    }

    const std::vector<double>& micros() const { return _wall; }
    const std::vector<double>& cpuMicros() const { return _cpu; }

  private:
    // "frame wall-us cpu-us", the first measured frame being 0.
    void WriteFrames(const char* file) const {
        std::ofstream out(file);
        for (std::size_t i = 0; i < _wall.size(); ++i) {
            out << i << ' ' << _wall[i] << ' ' << _cpu[i] << '\n';
        }
    }

    static double ThreadCpuMicros() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
    }

    static void ReportSeries(benchmark::State& state, const std::vector<double>& micros,
                             const std::string& prefix) {
        if (micros.empty()) {
            return;
        }
        std::vector<double> sorted = micros;
        std::sort(sorted.begin(), sorted.end());
        double sum = 0;
        for (double t : sorted) {
            sum += t;
        }
        auto at = [&](double share) {
            return sorted[std::min(sorted.size() - 1,
                                   static_cast<std::size_t>(share * (sorted.size() - 1)))];
        };
        state.counters[prefix + "mean us"] = sum / static_cast<double>(sorted.size());
        state.counters[prefix + "median us"] = at(0.5);
        state.counters[prefix + "p99 us"] = at(0.99);
        state.counters[prefix + "max us"] = sorted.back();
    }

    std::vector<double> _wall;
    std::vector<double> _cpu;
};

}  // namespace bench
