#pragma once
// The pacing plot of a balancing run: money, income per minute, upgrades bought and levels and
// days against time, stacked on one time axis, with each purchase marked on a strip per
// upgrade. A designer reads the economy's pace at a glance.

#include <string>

#include "app/plot/pacing_trace.h"

namespace app {

// The SVG document; `title` heads it (the run's settings, say).
std::string DrawPacingPlot(const PacingTrace& trace, const std::string& title);

}  // namespace app
