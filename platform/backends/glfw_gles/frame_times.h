#pragma once
// Frame times split into game code (the engine's frame up to drawing) and drawing (the renderer
// until the GPU is done), and of drawing the part spent handing work to GL, kept for a summary
// at the end of a run.

#include <string>
#include <vector>

#include "platform/backends/gles/frame_stats.h"

namespace engine::desktop {

class FrameTimes {
  public:
    void Add(double gameMs, double drawMs, double submitMs, const gles::FrameStats& stats);
    int frames() const { return static_cast<int>(_game.size()); }
    // One line: means, medians and 95th percentiles, and the last frame's draw calls.
    std::string Summary() const;

  private:
    std::vector<double> _game;
    std::vector<double> _draw;
    std::vector<double> _submit;
    gles::FrameStats _last;
};

}  // namespace engine::desktop
