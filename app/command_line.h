#pragma once
// Parsing of the `morvane` command line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/save_commands.h"

namespace app {

struct CommandLine {
    bool help = false;
    bool headless = false;
    std::optional<int> frames;  // headless: how many frames to run
    std::optional<std::filesystem::path> dataDir;
    std::uint64_t seed = 1;
    bool trace = false;
    std::optional<SaveCommand> save;  // `save dump|check [PATH]`
    std::string error;                // non-empty when the arguments could not be understood
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
