#pragma once
// `morvane simulate --seconds S [--taps-per-second R] [--buy none|greedy] [--end-choice 2x|no]
// [--vip accept|skip] [--json]
// [--plot FILE.svg]`: plays the game headless through its screens and prints each
// click on an upgrade button (what it bought or why not), the levels played and a summary, as
// text or as one JSON object; --plot draws the run's pacing.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>

#include "app/simulation/simulation.h"

namespace app {

struct SimulateCommand {
    float seconds = 0;
    float tapsPerSecond = 0;
    BuyPolicy buy = BuyPolicy::None;
    StorePolicy store = StorePolicy::None;
    EndChoice endChoice = EndChoice::NoThanks;
    VipChoice vipChoice = VipChoice::Accept;
    bool json = false;
    // Where to write the pacing plot (SVG), if anywhere.
    std::optional<std::filesystem::path> plot;
    // Where to write the run's input, for `morvane --replay`.
    std::optional<std::filesystem::path> record;
};

// Returns the exit status (0; 1 when the plot could not be written).
int RunSimulateCommand(const SimulateCommand& command, std::uint64_t seed,
                       const std::optional<std::filesystem::path>& dataDir, std::ostream& out,
                       std::ostream& err);

}  // namespace app
