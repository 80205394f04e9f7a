#pragma once
// Parsing of the `morvane` command line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/analytics_report.h"
#include "app/monkey_command.h"
#include "app/save_commands.h"
#include "app/simulate_command.h"

namespace app {

// The largest numbers the options take; beyond them a run would hold the machine for days.
inline constexpr int kMostFrames = 60 * 60 * 60 * 24;  // a day at 60 frames a second
inline constexpr float kMostSeconds = 60 * 60 * 24;    // a day of simulated play
// Every tap has a frame for its press and one for its release at 60 frames a second.
inline constexpr float kMostTapsPerSecond = 30;

struct CommandLine {
    bool help = false;
    bool headless = false;
    std::optional<int> frames;  // headless: how many frames to run
    // Draw the frames offscreen and write the last one here as PNG.
    std::optional<std::filesystem::path> screenshot;
    // With --screenshot: where the last frame put its objects, as JSON.
    std::optional<std::filesystem::path> screenRects;
    // With --screenshot: the picture's size in pixels (540 x 960 unless given).
    std::optional<std::pair<int, int>> screenSize;
    // With --screenshot: the picture's size for the first half of the frames, before it takes
    // `screenSize` (a window resized, a phone turned).
    std::optional<std::pair<int, int>> resizedFrom;
    std::optional<float> tapsPerSecond;  // a finger tapping the screen's centre steadily
    std::string scene;                   // the scene to open instead of the first one
    std::optional<std::filesystem::path> dataDir;
    std::uint64_t seed = 1;
    bool trace = false;
    // Development whatever the authored mode: the development overlay shows (a replay takes
    // its recording's).
    bool development = false;
    // Write every input of the run to this file, or play back the one recorded in it.
    std::optional<std::filesystem::path> record;
    std::optional<std::filesystem::path> replay;
    std::optional<SaveCommand> save;            // `save dump|check [PATH]`
    std::optional<SimulateCommand> simulate;    // `simulate --seconds S ...`
    std::optional<MonkeyCommand> monkey;        // `monkey --seconds S`
    std::optional<AnalyticsCommand> analytics;  // `analytics report [--json]`
    std::string error;  // non-empty when the arguments could not be understood
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
