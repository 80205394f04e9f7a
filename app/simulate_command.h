#pragma once
// `morvane simulate --seconds S [--taps-per-second R] [--buy none|greedy] [--json]`: plays the
// cutting game headless and prints each click on an upgrade button (what it bought or why not)
// and a summary, as text or as one JSON object.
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
    bool json = false;
};

// Returns the exit status (0).
int RunSimulateCommand(const SimulateCommand& command, std::uint64_t seed,
                       const std::optional<std::filesystem::path>& dataDir, std::ostream& out);

}  // namespace app
