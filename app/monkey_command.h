#pragma once
// `morvane monkey --seconds S [--seed N] [--data-dir DIR]`: the whole game played headless at
// random, the invariants checked after every frame. Prints what it did and what it checked, or
// the break with its seed and frame (exit status 1).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>

namespace app {

struct MonkeyCommand {
    float seconds = 0;
};

int RunMonkeyCommand(const MonkeyCommand& command, std::uint64_t seed,
                     const std::optional<std::filesystem::path>& dataDir, std::ostream& out);

}  // namespace app
