/*
 * Collects per-frame times and turns them into one log line. Add appends to three parallel
 * vectors, so their sizes stay equal and frames() can count just one; Summary derives the means
 * and percentiles on request.
 */
#include "platform/backends/glfw_gles/frame_times.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace engine::desktop {

namespace {
double Mean(const std::vector<double>& values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}
// Takes a copy because nth_element reorders it. With 10 values, 50 picks index 5 and 95 picks
// index 9, the largest; no interpolation is done. The clamp keeps 100 percent inside the vector.
double Percentile(std::vector<double> values, int percent) {
    if (values.empty()) {
        return 0;
    }
    std::size_t at = (values.size() * static_cast<std::size_t>(percent)) / 100;
    at = std::min(at, values.size() - 1);
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at),
                     values.end());
    return values[at];
}
}  // namespace

void FrameTimes::Add(double gameMs, double drawMs, double submitMs, const gles::FrameStats& stats) {
    _game.push_back(gameMs);
    _draw.push_back(drawMs);
    _submit.push_back(submitMs);
    _last = stats;
}

std::string FrameTimes::Summary() const {
    double game = Mean(_game), draw = Mean(_draw);
    // Submit time is already part of drawing, so it is not added again.
    double total = game + draw;
    char line[480];
    // snprintf cuts the text at 479 characters and ends it with a zero.
    std::snprintf(line, sizeof line,
                  "%d frames: game %.2f ms (median %.2f, p95 %.2f), drawing %.2f ms (median "
                  "%.2f, p95 %.2f; of which %.2f ms handing work to GL), game share %.0f%%; "
                  "last frame %d draw calls (%d UI), %d triangles, %d meshes, %d particles, %d "
                  "graphics",
                  frames(), game, Percentile(_game, 50), Percentile(_game, 95), draw,
                  Percentile(_draw, 50), Percentile(_draw, 95), Mean(_submit),
                  total > 0 ? 100.0 * game / total : 0.0, _last.drawCalls, _last.uiBatches,
                  _last.triangles, _last.meshes, _last.particles, _last.graphics);
    return line;
}

}  // namespace engine::desktop
