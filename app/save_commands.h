#pragma once
// `morvane save dump [FOLDER|FILE]` and `morvane save check [FOLDER|FILE]`: print a save
// folder's records as JSON, or say of each record file whether it is ok, missing, damaged or
// out of range (well formed, holding a count or amount no play makes).

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace app {

struct SaveCommand {
    std::string action;                           // "dump" or "check"
    std::optional<std::filesystem::path> target;  // default: the game's save folder
};

// Returns the exit status: 0, or 1 when a file is damaged or out of range, or the target does
// not exist.
int RunSaveCommand(const SaveCommand& command, const std::optional<std::filesystem::path>& dataDir,
                   std::ostream& out, std::ostream& err);

}  // namespace app
