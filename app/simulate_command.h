#pragma once
// `morvane simulate --seconds S [--taps-per-second R] [--buy none|greedy] [--end-choice 2x|no]
// [--vip accept|skip] [--json]`: plays the game headless through its screens and prints each
// click on an upgrade button (what it bought or why not), the levels played and a summary, as
// text or as one JSON object.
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
};

// Returns the exit status (0).
int RunSimulateCommand(const SimulateCommand& command, std::uint64_t seed,
                       const std::optional<std::filesystem::path>& dataDir, std::ostream& out);

}  // namespace app
